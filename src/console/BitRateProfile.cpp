/*
 * Maps the three bit-rate profiles to their kbps texts and back, with one table serving both
 * directions.
 */
#include "console/BitRateProfile.h"

#include "platform/core/IntegerText.h"

namespace vc::console {
namespace {
constexpr std::int32_t kKbps[kProfileCount] = {109, 148, 282};
}

void ProfileToKbps(std::uint8_t profile, UnicodeString& text) {
  if (profile < kProfileCount) text = QString::number(kKbps[profile]);
}

std::uint8_t KbpsToProfile(const UnicodeString& text) {
  // A non-integer text falls back to 109, which, like every unlisted value, lands on 0.
  const std::int32_t kbps = StrToIntDef(text, kKbps[0]);
  if (kbps == kKbps[1]) return 1;
  if (kbps == kKbps[2]) return 2;
  return 0;
}

}  // namespace vc::console
