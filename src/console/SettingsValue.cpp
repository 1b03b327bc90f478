/*
 * Turns a text setting into the form its settings-file line carries and back. The forms are the
 * value as it stands, the value in double quotes, or its bytes as uppercase hexadecimal digits in
 * two pairs of double quotes, with "U" before the digits when the bytes are UTF-8. Reading tries
 * the hexadecimal form first, and the password functions add a scramble on top.
 */
#include "console/SettingsValue.h"

#include <QByteArray>

#include "console/PasswordScramble.h"
#include "platform/core/CodePage1252.h"
#include "platform/ini/IniDocument.h"

namespace vc::console {
namespace {
const QChar kDoubleQuote = QLatin1Char('"');
const QChar kSingleQuote = QLatin1Char('\'');
const QChar kUtf8Mark = QLatin1Char('U');

// Bytes in one of the hexadecimal forms.
struct HexForm {
  QByteArray bytes;
  bool utf8 = false;
};

bool wrappedIn(const UnicodeString& text, QChar quote) {
  return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

bool breaksLine(const UnicodeString& text) {
  return text.contains(QChar(0)) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// The blanks a reader trims around a value.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool losesEnds(const UnicodeString& text) { return !text.isEmpty() && (isBlank(text.front()) || isBlank(text.back())); }

// A character that code page 1252 lacks does not survive the round trip, so the text then differs.
bool inCodePage1252(const UnicodeString& text) { return FromCodePage1252(ToCodePage1252(text)) == text; }

UnicodeString doubleQuoted(const UnicodeString& text) { return kDoubleQuote + text + kDoubleQuote; }

bool isHexPairs(const UnicodeString& text) {
  if (text.size() % 2 != 0) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f'))) return false;
  }
  return true;
}

QByteArray bytesOf(const AnsiString& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

UnicodeString hexLine(const HexForm& form) {
  const UnicodeString digits = QString::fromLatin1(form.bytes.toHex().toUpper());
  // Example: bytes 41 0A give ""410A"", and with utf8 set ""U410A""; toUpper because toHex gives
  // lowercase.
  return doubleQuoted(doubleQuoted(form.utf8 ? kUtf8Mark + digits : digits));
}

std::optional<HexForm> hexFormOf(const UnicodeString& line) {
  // A missing pair of quotes, an odd digit count or a non-hex character makes the line a plain
  // value.
  if (!wrappedIn(line, kDoubleQuote)) return std::nullopt;
  UnicodeString digits = line.mid(1, line.size() - 2);
  const bool utf8 = digits.startsWith(kUtf8Mark);
  if (utf8) digits.remove(0, 1);
  // No writer makes an empty form: an empty value is written as it stands.
  if (digits.isEmpty() || !isHexPairs(digits)) return std::nullopt;
  return HexForm{QByteArray::fromHex(digits.toLatin1()), utf8};
}

AnsiString ansiOf(const QByteArray& bytes) {
  return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
}  // namespace

UnicodeString SettingsValueToLine(const UnicodeString& value) {
  // The checks run in order: text outside code page 1252 always takes the UTF-8 form, even with
  // line breaks.
  if (!inCodePage1252(value)) return hexLine({value.toUtf8(), true});
  if (breaksLine(value) || wrappedIn(value, kDoubleQuote)) return hexLine({bytesOf(ToCodePage1252(value)), false});
  // Example: " ab " is written in double quotes so the reader's trim keeps both blanks.
  if (losesEnds(value) || wrappedIn(value, kSingleQuote)) return doubleQuoted(value);
  return value;
}

UnicodeString SettingsValueFromLine(const UnicodeString& line) {
  const auto form = hexFormOf(line);
  // Any line not in a hexadecimal form, quoted lookalikes included, is taken as it stands, cut to
  // kMaxValueLength.
  if (!form) return line.left(platform::IniDocument::kMaxValueLength);
  if (form->utf8) return QString::fromUtf8(form->bytes);
  return FromCodePage1252(ansiOf(form->bytes));
}

UnicodeString PasswordToLine(const UnicodeString& clearText, std::uint8_t key) {
  if (inCodePage1252(clearText)) return SettingsValueToLine(ScramblePassword(clearText, key));
  // Outside code page 1252 the UTF-8 bytes are scrambled and always written in the U form,
  // whatever bytes result.
  return hexLine({bytesOf(ScramblePasswordBytes(ansiOf(clearText.toUtf8()), key)), true});
}

UnicodeString PasswordFromLine(const UnicodeString& line, std::uint8_t key) {
  const auto form = hexFormOf(line);
  // Only the U form is unscrambled as bytes; any other line is decoded first and then scrambled as
  // text.
  if (form && form->utf8) return QString::fromUtf8(bytesOf(ScramblePasswordBytes(ansiOf(form->bytes), key)));
  return ScramblePassword(SettingsValueFromLine(line), key);
}

}  // namespace vc::console
