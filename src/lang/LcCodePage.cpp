/*
 * Thin wrappers over the platform's code-page conversion and per-locale lookup.
 */
#include "lang/LcCodePage.h"

#include "platform/codepage/CodePage.h"

namespace vc::lang {

AnsiString LcWideToAnsi(const UnicodeString& wide, int codePage) {
  return platform::WideCharToMultiByte(codePage, wide);
}

// An absent code page becomes 0, which LcWideToAnsi takes as the system's code page.
int LcCodePageOfLocale(platform::LCID locale) { return platform::DefaultAnsiCodePage(locale).value_or(0); }

}  // namespace vc::lang
