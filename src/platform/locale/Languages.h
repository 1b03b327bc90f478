#pragma once
// The languages the system knows, by Windows locale id.
#include "platform/core/Text.h"
#include "platform/locale/LocaleCodePages.h"

namespace vc::platform {

class TLanguages {
 public:
  // Names are given in the language of `displayLocale` (an ICU locale name
  // such as "en" or "pt_BR"); empty is the system's own interface language.
  explicit TLanguages(AnsiString displayLocale = {});

  // The system's name of the locale's language, or "<unknown>" when the
  // system does not know that locale id.
  UnicodeString NameFromLocaleID(LCID locale) const;

 private:
  AnsiString displayLocale_;
};

}  // namespace vc::platform
