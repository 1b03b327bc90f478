#include "platform/core/CodePage1252.h"

#include <array>

namespace vc {
namespace {
// Bytes 0x80-0x9F; every other byte is the Latin-1 character of the same code.
// Unassigned bytes map to themselves (as the system converter does).
constexpr std::array<char16_t, 32> kHighControls{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t CharOfByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

char ByteOfChar(char16_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == ch) return static_cast<char>(0x80 + i);
  return '?';
}
}  // namespace

UnicodeString FromCodePage1252(const AnsiString& bytes) {
  UnicodeString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) text.append(QChar(CharOfByte(static_cast<unsigned char>(byte))));
  return text;
}

AnsiString ToCodePage1252(const UnicodeString& text) {
  AnsiString bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar ch : text) bytes.push_back(ByteOfChar(ch.unicode()));
  return bytes;
}

}  // namespace vc
