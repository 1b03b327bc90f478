#pragma once
// The open-file dialog. Tests install a hook that answers in place of a person.
#include <functional>

#include "platform/component/Component.h"

namespace vc::platform {

class TOpenDialog : public TComponent {
  VC_CLASS(TOpenDialog)

 public:
  explicit TOpenDialog(TComponent* owner);

  UnicodeString Title() const { return title_; }
  void SetTitle(const UnicodeString& title) { title_ = title; }
  UnicodeString InitialDir() const { return initialDir_; }
  void SetInitialDir(const UnicodeString& folder) { initialDir_ = folder; }
  // "Label|pattern|Label|pattern"; empty offers every file.
  UnicodeString Filter() const { return filter_; }
  void SetFilter(const UnicodeString& filter) { filter_ = filter; }
  UnicodeString FileName() const { return fileName_; }
  void SetFileName(const UnicodeString& fileName) { fileName_ = fileName; }

  // Shows the dialog modal for the whole application; true when a file was
  // picked, whose full path is then FileName.
  bool Execute();

 private:
  UnicodeString title_;
  UnicodeString initialDir_;
  UnicodeString filter_;
  UnicodeString fileName_;
};

// Answers Execute() in place of the dialog (tests): the hook may set the
// file name and returns whether a file was picked. Returns the hook it
// replaced; an empty hook shows the real dialog again.
using TOpenDialogHook = std::function<bool(TOpenDialog& dialog)>;
TOpenDialogHook SetOpenDialogHook(TOpenDialogHook hook);

}  // namespace vc::platform
