/*
 * Converts between UTF-16 text and code page 1252 bytes one unit at a time. A 32-entry table
 * covers the bytes 0x80 to 0x9F, and every other byte maps to the character of the same number. A
 * zero entry marks an unassigned byte, which maps both ways to the C1 control of its own value.
 */
#include "platform/core/AnsiCodePage.h"

#include <array>
#include <cstdint>

namespace vc {
namespace {

// Characters of the bytes 0x80-0x9F; 0 where the byte is unassigned and
// round-trips as the C1 control of the same number.
constexpr std::array<char16_t, 32> kCharactersOf80To9F = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToCodePage1252(char16_t c) {
  const auto asByte = [](unsigned value) { return static_cast<char>(static_cast<std::uint8_t>(value)); };
  // ASCII and 0xA0 to 0xFF have the same number in both encodings, so they pass straight through.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return asByte(c);
  for (unsigned i = 0; i < kCharactersOf80To9F.size(); ++i) {
    const char16_t assigned = kCharactersOf80To9F[i];
    // Example: U+20AC matches index 0 and gives 0x80. U+0081 matches the zero at index 1 and gives
    // 0x81.
    if (c == assigned || (assigned == 0 && c == 0x80 + i)) return asByte(0x80 + i);
  }
  return '?';
}

char16_t FromCodePage1252(std::uint8_t byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t assigned = kCharactersOf80To9F[byte - 0x80];
  // A zero entry gives back the byte's own number, for example 0x81 gives U+0081, which is the
  // same value that ToCodePage1252 accepts for it.
  return assigned != 0 ? assigned : byte;
}

}  // namespace

AnsiString ToAnsi(const UnicodeString& text) {
  AnsiString bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) bytes += ToCodePage1252(c.unicode());
  return bytes;
}

UnicodeString FromAnsi(const AnsiString& bytes) {
  UnicodeString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) text.append(QChar(FromCodePage1252(static_cast<std::uint8_t>(byte))));
  return text;
}

}  // namespace vc
