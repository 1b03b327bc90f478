#pragma once
// The error log "Erros.log" beside the program: one record per unhandled
// exception, appended; nothing is ever shown to the operator.
#include <cstdint>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"

namespace vc::console {

// Appends one record, stamped with the clock's local date and time. The texts
// are written in code page 1252 (a character it cannot hold becomes '?').
// A new file starts with a banner naming the application's title (Qt's
// application display name); an existing one gets a separator line first.
// Returns 0 when the record was written and the file closed, -1 when anything
// failed; the lines written before a failure stay in the file.
std::int32_t WriteErrorLog(const UnicodeString& Screen, const UnicodeString& User,
                           const UnicodeString& Description, const UnicodeString& ErrorType,
                           const UnicodeString& Process, const Clock& clock = Clock::System());

// The record of an exception that reached the application's message loop:
// the program's name as the screen, its class name and message; the result
// is ignored because a lost record has nowhere else to go.
void LogUnhandledException(const UnicodeString& className, const UnicodeString& message,
                           const Clock& clock = Clock::System());

}  // namespace vc::console
