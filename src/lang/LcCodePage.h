#pragma once
#include "platform/core/Text.h"
#include "platform/locale/LocaleCodePages.h"

namespace vc::lang {

// UTF-16 text in a language's ANSI code page: one byte for each code unit in a
// single-byte code page, '?' for what it cannot represent; code page 0 is the
// system's ANSI code page.
AnsiString LcWideToAnsi(const UnicodeString& wide, int codePage);

// The default ANSI code page of a locale; 0 when it has none or the system
// does not know the locale.
int LcCodePageOfLocale(platform::LCID locale);

}  // namespace vc::lang
