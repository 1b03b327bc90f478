#pragma once
// What the settings file needs of the file list table: a walk over its rows
// and a rebuild, one text field per row.
#include "platform/core/Text.h"

namespace vc::console {

class FileListTable {
 public:
  virtual ~FileListTable() = default;
  virtual void First() = 0;
  // Moving first settles a pending row edit; a refused one raises.
  virtual void Last() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  virtual int RecordCount() const = 0;
  virtual void Append() = 0;
  virtual void Post() = 0;
  virtual void Delete() = 0;
  virtual UnicodeString Endereco() const = 0;
  virtual void SetEndereco(const UnicodeString& path) = 0;
};

}  // namespace vc::console
