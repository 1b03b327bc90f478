#pragma once
#include <cstdint>

#include "platform/core/Text.h"

namespace vc::console {

// Each byte b of the text in the program's code page becomes (key - b - 1)
// modulo 256. The routine is its own inverse: applied to the stored form it
// gives the text back. A character outside the code page is stored as "?".
UnicodeString ScramblePassword(const UnicodeString& text, std::uint8_t key);

// The value written to the settings line for a scrambled password, and the
// scrambled password again from the value the line reads back.
//
// Most passwords are written as they are. One that a line cannot carry as it
// is gets a form that reads back whole: blanks or control characters at an
// end, or single quotes around the whole, are kept by a pair of double
// quotes, which the reader strips; a zero, a line break, or double quotes
// around the whole are written as hexadecimal digits inside two pairs of
// double quotes. A value read back with double quotes around it can come only
// from such a form, never from a password that read back right before.
UnicodeString PasswordToIniValue(const UnicodeString& scrambled);
UnicodeString PasswordFromIniValue(const UnicodeString& value);

}  // namespace vc::console
