#pragma once
// The encodings an INI file comes in: code page 1252, the program's own, or
// Unicode marked by a byte-order mark at its start, as text editors write it
// (UTF-16 little- or big-endian, UTF-8). The profile-string functions read a
// UTF-16LE file as its text and keep writing it so; a file is written in the
// code page whenever its text fits it, and as UTF-16LE with its mark when it
// holds a character the code page has not, so that nothing is lost.
#include "platform/core/Text.h"

namespace vc::platform {

// The text of the file's bytes, without the byte-order mark. A last odd byte
// of UTF-16 is half a character and no text; bytes after a UTF-8 mark that
// are no UTF-8 are read as the code page, so that none of them is lost.
UnicodeString IniFileText(const AnsiString& bytes);

// The bytes of the file that holds `text`.
AnsiString IniFileBytes(const UnicodeString& text);

}  // namespace vc::platform
