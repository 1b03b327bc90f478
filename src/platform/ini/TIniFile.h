#pragma once
// An INI file on disk with the semantics of the Windows profile-string
// functions (see IniDocument). Every read looks at the file as it is now;
// every write goes to the file at once, replacing it whole (FileReplace.h).
#include <cstdint>
#include <optional>

#include "platform/component/Exception.h"
#include "platform/core/Text.h"
#include "platform/ini/IniDocument.h"

namespace vc::platform {

// A write that did not reach the file: "Unable to write to %s" with the
// file's path, read through the program's resource strings.
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
  UnicodeString ClassName() const override { return QStringLiteral("EIniFileException"); }
};

// A file that is there but cannot be read: "Cannot open file "%s"" with its
// path, read through the program's resource strings.
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const UnicodeString& path);
  UnicodeString ClassName() const override { return QStringLiteral("EFOpenError"); }
};

// The document in the file; none when something is at the path that cannot
// be read as a file. An absent file is an empty document.
std::optional<IniDocument> ReadExistingIniDocument(const UnicodeString& path);

// The document in the file as readers see it: an absent or unreadable file
// is an empty document.
IniDocument ReadIniDocument(const UnicodeString& path);

// The document in the file that a writer is about to change: raises the
// write error when the file exists but cannot be read, so that a writer never
// replaces what it could not see.
IniDocument ReadIniDocumentToChange(const UnicodeString& path);

// Replaces the file by the document; raises the write error on failure, and
// the old file then stays as it was.
void WriteIniDocument(const UnicodeString& path, const IniDocument& document);

class TIniFile {
 public:
  explicit TIniFile(UnicodeString fileName);

  const UnicodeString& FileName() const { return fileName_; }

  UnicodeString ReadString(const UnicodeString& section, const UnicodeString& ident,
                           const UnicodeString& fallback) const;
  // Decimal, or hexadecimal after "0x", "0X" or "$"; anything else gives `fallback`.
  std::int32_t ReadInteger(const UnicodeString& section, const UnicodeString& ident,
                           std::int32_t fallback) const;

  void WriteString(const UnicodeString& section, const UnicodeString& ident, const UnicodeString& value);
  void WriteInteger(const UnicodeString& section, const UnicodeString& ident, std::int32_t value);

 private:
  UnicodeString fileName_;
};

}  // namespace vc::platform
