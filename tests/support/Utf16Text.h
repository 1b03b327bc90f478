#pragma once
// Text as a text editor saves it in UTF-16: the byte-order mark, then every
// code unit in the chosen byte order.
#include <QByteArray>
#include <QString>

namespace vc::test {

inline QByteArray Utf16WithMark(const QString& text, bool bigEndian = false) {
  QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
  for (const QChar c : text) {
    const char high = static_cast<char>(c.unicode() >> 8);
    const char low = static_cast<char>(c.unicode() & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

}  // namespace vc::test
