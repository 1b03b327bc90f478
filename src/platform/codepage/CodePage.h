#pragma once
// Conversion of UTF-16 text into single- or double-byte text in a Windows
// code page.
#include "platform/core/Text.h"

namespace vc::platform {

// The code page number that stands for the system's ANSI code page.
constexpr int CP_ACP = 0;

// The system's ANSI code page: the one the program's own texts are written in.
int SystemAnsiCodePage();

// UTF-16 text into a code page (CP_ACP, or a code page that is not known, is
// the system's ANSI code page). In a single-byte code page every UTF-16 code
// unit gives one byte; what the code page cannot represent becomes '?'.
AnsiString WideCharToMultiByte(int codePage, const UnicodeString& wide);

}  // namespace vc::platform
