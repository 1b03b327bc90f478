#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Text.h"

namespace vc {

// Reads a 32-bit signed integer the way the class library does: leading
// blanks, an optional sign, decimal digits or hexadecimal after "$", "0x" or
// "0X", nothing after. Anything else, or a value out of range, gives none.
std::optional<std::int32_t> TryStrToInt(const UnicodeString& text);

// TryStrToInt(), with `fallback` for a text that is no integer.
std::int32_t StrToIntDef(const UnicodeString& text, std::int32_t fallback);

}  // namespace vc
