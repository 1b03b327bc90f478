/*
 * Reads integer text in one pass: leading blanks, then a sign, then a "$" or "0x" prefix, then
 * digits checked by digitValue. StrToIntDef only swaps an absent result for the caller's fallback.
 */
#include "platform/core/IntegerText.h"

#include <limits>

namespace vc {
namespace {
// The digit's value, or -1 when the character is no digit of that base. In base 10 the letter 'a'
// gives 10, which is not below 10, so it gives -1.
int digitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int value = -1;
  if (u >= u'0' && u <= u'9') value = u - u'0';
  else if (u >= u'a' && u <= u'f') value = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') value = u - u'A' + 10;
  return value < base ? value : -1;
}
}  // namespace

std::optional<std::int32_t> TryStrToInt(const UnicodeString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == QLatin1Char('$')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
             (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
    base = 16;
    i += 2;
  }
  // A sign or prefix with no digits after it, or an empty or all-blank text, is no number.
  if (i >= text.size()) return std::nullopt;
  std::int64_t magnitude = 0;
  // One more is allowed when negative, so "-2147483648" is read while "2147483648" is refused.
  const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  for (; i < text.size(); ++i) {
    const int digit = digitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > limit && base == 10) return std::nullopt;
    // Hexadecimal may spell the full 32-bit pattern, as the class library allows.
    if (magnitude > 0xFFFFFFFFLL) return std::nullopt;
  }
  // The hexadecimal magnitude is taken as a 32-bit pattern, so "$FFFFFFFF" gives -1.
  if (base == 16) magnitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t StrToIntDef(const UnicodeString& text, std::int32_t fallback) {
  return TryStrToInt(text).value_or(fallback);
}

}  // namespace vc
