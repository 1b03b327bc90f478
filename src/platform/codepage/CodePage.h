#pragma once
// Conversion between UTF-16 text and single- or double-byte text in a Windows
// code page.
#include "platform/core/Text.h"

namespace vc::platform {

// The code page number that stands for the system's ANSI code page (1252,
// the one the program's own texts are written in).
constexpr int CP_ACP = 0;

// UTF-16 text into a code page (CP_ACP, or a code page that is not known, is
// the system's ANSI code page). In a single-byte code page every UTF-16 code
// unit gives one byte; what the code page cannot represent becomes '?'.
AnsiString WideCharToMultiByte(int codePage, const UnicodeString& wide);

// Text in a code page (as for WideCharToMultiByte) into UTF-16; a byte the
// code page does not define becomes U+FFFD.
UnicodeString MultiByteToWideChar(int codePage, const AnsiString& text);

}  // namespace vc::platform
