#pragma once
#include <cstdint>

#include "platform/core/Text.h"

namespace vc::console {

// Each byte b becomes (key - b - 1) modulo 256. The routine is its own
// inverse: applied to the stored form it gives the bytes back.
AnsiString ScramblePasswordBytes(AnsiString bytes, std::uint8_t key);

// ScramblePasswordBytes() over the text in the program's code page. A
// character outside the code page is stored as "?".
UnicodeString ScramblePassword(const UnicodeString& text, std::uint8_t key);

}  // namespace vc::console
