#include "platform/core/DateTimeText.h"

#include <QLocale>
#include <QRegularExpression>

namespace vc {
namespace {
// The system's long time format carries the time zone in Qt; the class
// library's long time format has none.
UnicodeString systemLongTimeFormat() {
  UnicodeString format = QLocale::system().timeFormat(QLocale::LongFormat);
  static const QRegularExpression zone(QStringLiteral("\\s*t+"));
  return format.remove(zone).trimmed();
}
}  // namespace

DateTimeFormats& FormatSettings() {
  static DateTimeFormats formats{QLocale::system().dateFormat(QLocale::ShortFormat),
                                 systemLongTimeFormat()};
  return formats;
}

UnicodeString DateTimeToStr(const QDateTime& moment) {
  const QLocale locale = QLocale::system();
  UnicodeString text = locale.toString(moment.date(), FormatSettings().ShortDateFormat);
  if (moment.time() != QTime(0, 0)) {
    text += QLatin1Char(' ') + locale.toString(moment.time(), FormatSettings().LongTimeFormat);
  }
  return text;
}

}  // namespace vc
