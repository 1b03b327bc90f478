#pragma once
// The single-byte code page of the program's files (Windows-1252). Every byte
// has one character and back, so bytes read and written again stay as they
// were; the five bytes the code page leaves undefined stand for the control
// characters of the same value.
#include "platform/core/Text.h"

namespace vc {

UnicodeString AnsiToUnicode(const AnsiString& bytes);

// A character outside the code page becomes "?".
AnsiString UnicodeToAnsi(const UnicodeString& text);

}  // namespace vc
