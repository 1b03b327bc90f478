/*
 * Turns a Windows locale id into a display name: the id is first checked against the locale table,
 * then mapped to an ICU locale name, whose display name ICU gives in the language of
 * displayLocale_.
 */
#include "platform/locale/Languages.h"

#include <unicode/uloc.h>

#include <array>

namespace vc::platform {
namespace {
const char* const kUnknown = "<unknown>";
constexpr int kNameCapacity = 256;
}  // namespace

TLanguages::TLanguages(AnsiString displayLocale) : displayLocale_(std::move(displayLocale)) {}

UnicodeString TLanguages::NameFromLocaleID(LCID locale) const {
  // Only an unknown id is refused; a Unicode-only locale, with code page 0, still has a value and
  // goes on.
  if (!DefaultAnsiCodePage(locale)) return QString::fromLatin1(kUnknown);
  std::array<char, ULOC_FULLNAME_CAPACITY> icuLocale{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(locale, icuLocale.data(), static_cast<int32_t>(icuLocale.size()), &status);
  if (U_FAILURE(status) || icuLocale[0] == '\0') return QString::fromLatin1(kUnknown);
  std::array<UChar, kNameCapacity> name{};
  status = U_ZERO_ERROR;
  // A null display locale makes ICU use its default locale.
  const int32_t length = uloc_getDisplayName(icuLocale.data(), displayLocale_.empty() ? nullptr : displayLocale_.c_str(),
                                             name.data(), kNameCapacity, &status);
  if (U_FAILURE(status) || length <= 0) return QString::fromLatin1(kUnknown);
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(name.data()), std::min(length, kNameCapacity));
}

}  // namespace vc::platform
