#pragma once
#include "platform/core/Text.h"

namespace vc {

// The program's single-byte text is in the Western Windows code page 1252, the
// code page of the systems the encoder documents and settings were made on.
// A character the code page lacks becomes '?', one for each UTF-16 unit.
AnsiString ToAnsi(const UnicodeString& text);

// The text of code page 1252 bytes. Every byte has its own character (the
// unassigned ones their C1 control), so ToAnsi(FromAnsi(bytes)) == bytes.
UnicodeString FromAnsi(const AnsiString& bytes);

}  // namespace vc
