#pragma once
// Code page 1252 (Western European), the single-byte text of the program's
// files: UTF-16 text in, bytes out, and back.
#include "platform/core/Text.h"

namespace vc {

// Each character becomes its code page 1252 byte; a character the code page
// cannot hold becomes one '?' (a surrogate pair counts as one character).
AnsiString ToCodePage1252(const UnicodeString& text);

// True when every character has a byte of its own, so that the text comes
// back whole from its bytes.
bool FitsCodePage1252(const UnicodeString& text);

// Each byte becomes its character; the five bytes the code page leaves
// undefined become the control characters of the same value.
UnicodeString FromCodePage1252(const AnsiString& bytes);

}  // namespace vc
