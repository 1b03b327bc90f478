/*
 * Forwards each program message box to the application, captioned with the program's name.
 */
#include "console/ProgramMessageBox.h"

#include "platform/component/Application.h"

namespace vc::console {

int ProgramMessageBox(const UnicodeString& text, unsigned flags) {
  return platform::Application->MessageBox(text, kProgramName, flags);
}

}  // namespace vc::console
