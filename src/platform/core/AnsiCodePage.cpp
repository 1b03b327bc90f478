#include "platform/core/AnsiCodePage.h"

#include <algorithm>
#include <array>

namespace vc {
namespace {
// Characters of the bytes 0x80..0x9F; the rest equal their byte value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kAfterHigh = 0xA0;

char16_t charOf(unsigned char byte) {
  if (byte >= kFirstHigh && byte < kAfterHigh) return kHighControls[byte - kFirstHigh];
  return byte;
}

char byteOf(char16_t c) {
  if (c < kFirstHigh || (c >= kAfterHigh && c <= 0xFF)) return static_cast<char>(c);
  const auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
  if (found == kHighControls.end()) return '?';
  return static_cast<char>(kFirstHigh + (found - kHighControls.begin()));
}
}  // namespace

UnicodeString AnsiToUnicode(const AnsiString& bytes) {
  UnicodeString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[static_cast<qsizetype>(i)] = QChar(charOf(static_cast<unsigned char>(bytes[i])));
  return text;
}

AnsiString UnicodeToAnsi(const UnicodeString& text) {
  AnsiString bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // A surrogate pair is one character outside the code page.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    bytes.push_back(byteOf(c));
  }
  return bytes;
}

}  // namespace vc
