/*
 * Builds exception messages, either from plain text or from resource strings decoded as code page
 * 1252 with their placeholders filled in order, and keeps a UTF-8 copy of the message for what().
 */
#include "platform/component/Exception.h"

#include <QRegularExpression>

#include "platform/core/CodePage1252.h"

namespace vc::platform {

Exception::Exception(UnicodeString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}

Exception::Exception(const ResStringRec* message, std::initializer_list<UnicodeString> args)
    : Exception(ResourceText(message, args)) {}

void Abort() { throw EAbort(QStringLiteral("Operation aborted")); }

UnicodeString ResourceText(const ResStringRec* rec, std::initializer_list<UnicodeString> args) {
  UnicodeString text = FromCodePage1252(LoadResString(rec));
  static const QRegularExpression placeholder(QStringLiteral("%[sd]"));
  qsizetype from = 0;
  for (const UnicodeString& arg : args) {
    const QRegularExpressionMatch match = placeholder.match(text, from);
    // Arguments beyond the last placeholder are dropped, and placeholders beyond the last argument
    // stay as they are.
    if (!match.hasMatch()) break;
    text.replace(match.capturedStart(), match.capturedLength(), arg);
    // The search resumes after the inserted text, so an argument is never scanned itself: "%s of
    // %d" with "a%s" and "3" gives "a%s of 3".
    from = match.capturedStart() + arg.size();
  }
  return text;
}

}  // namespace vc::platform
