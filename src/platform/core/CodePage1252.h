#pragma once
// Single-byte text in code page 1252 (Western European), the code page of the
// program's own string table, settings file and error log.
#include "platform/core/Text.h"

namespace vc {

UnicodeString FromCodePage1252(const AnsiString& bytes);

// Characters that code page 1252 cannot hold become "?".
AnsiString ToCodePage1252(const UnicodeString& text);

}  // namespace vc
