/*
 * Scrambles bytes in a self-inverse way and applies the scramble to text through code page 1252.
 */
#include "console/PasswordScramble.h"

#include "platform/core/CodePage1252.h"

namespace vc::console {

AnsiString ScramblePasswordBytes(AnsiString bytes, std::uint8_t key) {
  // With key 200, byte 65 becomes 134, and 134 becomes 65 again.
  for (char& b : bytes) b = static_cast<char>(key - static_cast<unsigned char>(b) - 1);
  return bytes;
}

UnicodeString ScramblePassword(const UnicodeString& text, std::uint8_t key) {
  return FromCodePage1252(ScramblePasswordBytes(ToCodePage1252(text), key));
}

}  // namespace vc::console
