/*
 * Converts between text and code page 1252 bytes through a 32-entry table for 0x80 to 0x9F, with
 * all other values passing through as Latin-1. For the five undefined bytes the table holds the
 * control character of the same value, so neither direction needs a special case. Text is walked
 * as UCS-4, so a surrogate pair counts as one character and gives one byte.
 */
#include "platform/core/CodePage1252.h"

#include <QList>
#include <array>

namespace vc {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
// The undefined bytes keep the control character of their own value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kUnrepresentable = '?';

char toByte(char32_t character) {
  // The table is searched first. For example, U+20AC gives 0x80, and U+0081 gives 0x81 through its
  // own entry.
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
    if (kHighControlRange[i] == character) return static_cast<char>(0x80 + i);
  const bool latin1 = character < 0x80 || (character >= 0xA0 && character <= 0xFF);
  return latin1 ? static_cast<char>(character) : kUnrepresentable;
}

}  // namespace

AnsiString ToCodePage1252(const UnicodeString& text) {
  AnsiString bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t character : text.toUcs4()) bytes += toByte(character);
  return bytes;
}

bool FitsCodePage1252(const UnicodeString& text) {
  for (char32_t character : text.toUcs4())
    if (toByte(character) == kUnrepresentable && character != U'?') return false;
  return true;
}

UnicodeString FromCodePage1252(const AnsiString& bytes) {
  UnicodeString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    const bool high = value >= 0x80 && value < 0xA0;
    // Example: 0x80 gives U+20AC, 0x8D gives U+008D, and 0xE9 gives U+00E9.
    text += QChar(high ? kHighControlRange[value - 0x80] : char16_t(value));
  }
  return text;
}

}  // namespace vc
