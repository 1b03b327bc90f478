#include "console/PasswordScramble.h"

#include <QByteArray>

#include "platform/core/CodePage1252.h"

namespace vc::console {
namespace {
const QChar kDoubleQuote = QLatin1Char('"');

bool wrappedIn(const UnicodeString& text, QChar quote) {
  return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

bool breaksLine(const UnicodeString& text) {
  return text.contains(QChar(0)) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Blanks and control characters at an end are trimmed by readers.
bool loosesEnds(const UnicodeString& text) {
  return !text.isEmpty() && (text.front().unicode() <= u' ' || text.back().unicode() <= u' ');
}

UnicodeString doubleQuoted(const UnicodeString& text) { return kDoubleQuote + text + kDoubleQuote; }

bool isHexPairs(const UnicodeString& text) {
  if (text.size() % 2 != 0) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f'))) return false;
  }
  return true;
}
}  // namespace

UnicodeString ScramblePassword(const UnicodeString& text, std::uint8_t key) {
  AnsiString bytes = ToCodePage1252(text);
  for (char& b : bytes) b = static_cast<char>(key - static_cast<unsigned char>(b) - 1);
  return FromCodePage1252(bytes);
}

UnicodeString PasswordToIniValue(const UnicodeString& scrambled) {
  if (breaksLine(scrambled) || wrappedIn(scrambled, kDoubleQuote)) {
    const AnsiString bytes = ToCodePage1252(scrambled);
    const QByteArray hex = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toUpper();
    return doubleQuoted(doubleQuoted(QString::fromLatin1(hex)));
  }
  if (loosesEnds(scrambled) || wrappedIn(scrambled, QLatin1Char('\''))) return doubleQuoted(scrambled);
  return scrambled;
}

UnicodeString PasswordFromIniValue(const UnicodeString& value) {
  if (!wrappedIn(value, kDoubleQuote)) return value;
  const UnicodeString inner = value.mid(1, value.size() - 2);
  if (!isHexPairs(inner)) return value;
  const QByteArray bytes = QByteArray::fromHex(inner.toLatin1());
  return FromCodePage1252(AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace vc::console
