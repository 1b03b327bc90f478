#pragma once
// The process's default date and time text, as the class library formats a
// moment when no format is given.
#include <QDateTime>

#include "platform/core/Text.h"

namespace vc {

// The formats in force for the whole process, in Qt's date and time pattern
// syntax. They start as the system's; the main window sets its short date
// format when it is created.
struct DateTimeFormats {
  UnicodeString ShortDateFormat;
  UnicodeString LongTimeFormat;
};
DateTimeFormats& FormatSettings();

// The moment in the short date format, a blank and the long time format; at
// exactly midnight only the date.
UnicodeString DateTimeToStr(const QDateTime& moment);

}  // namespace vc
