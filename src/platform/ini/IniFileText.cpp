/*
 * Picks the decoding by the mark at the start of the bytes, with code page 1252 when there is
 * none, and encodes back as code page 1252 whenever every character fits it, else as UTF-16LE with
 * its mark.
 */
#include "platform/ini/IniFileText.h"

#include <QStringDecoder>
#include <string_view>

#include "platform/core/CodePage1252.h"

namespace vc::platform {
namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

UnicodeString fromUtf16(std::string_view bytes, bool bigEndian) {
  UnicodeString text;
  text.reserve(static_cast<qsizetype>(bytes.size() / 2));
  // The condition i + 1 < size stops before a last odd byte, which is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text += QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
  }
  return text;
}

UnicodeString fromUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  const UnicodeString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // One bad sequence sends all bytes after the mark through code page 1252, not just the bad ones.
  return decoder.hasError() ? FromCodePage1252(AnsiString(bytes)) : text;
}

AnsiString toUtf16Le(const UnicodeString& text) {
  AnsiString bytes(kUtf16LeMark);
  bytes.reserve(bytes.size() + 2 * static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    // Low byte first for each UTF-16 code unit, so a character outside the basic plane goes out as
    // its two surrogates.
    bytes += static_cast<char>(c.unicode() & 0xFF);
    bytes += static_cast<char>(c.unicode() >> 8);
  }
  return bytes;
}

}  // namespace

UnicodeString IniFileText(const AnsiString& bytes) {
  const std::string_view view(bytes);
  if (view.starts_with(kUtf16LeMark)) return fromUtf16(view.substr(kUtf16LeMark.size()), false);
  if (view.starts_with(kUtf16BeMark)) return fromUtf16(view.substr(kUtf16BeMark.size()), true);
  if (view.starts_with(kUtf8Mark)) return fromUtf8(view.substr(kUtf8Mark.size()));
  return FromCodePage1252(bytes);
}

AnsiString IniFileBytes(const UnicodeString& text) {
  return FitsCodePage1252(text) ? ToCodePage1252(text) : toUtf16Le(text);
}

}  // namespace vc::platform
