#pragma once
// Message boxes of the program: its name as the caption, one OK button unless
// the flags ask for others.
#include "platform/component/MessageBox.h"
#include "platform/core/Text.h"

namespace vc::console {

// The program's name: message box caption, error log screen.
inline const UnicodeString kProgramName = QStringLiteral("Vistacast");

// Shows the box modal for the whole application and returns the button pressed.
int ProgramMessageBox(const UnicodeString& text, unsigned flags);

}  // namespace vc::console
