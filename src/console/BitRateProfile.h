#pragma once
#include <cstdint>

#include "platform/core/Text.h"

namespace vc::console {

// Bit-rate profiles: index 0, 1, 2 stored as their kbps texts.
constexpr std::uint8_t kProfileCount = 3;

// Sets `text` to the profile's kbps text; any other profile leaves it as it was.
void ProfileToKbps(std::uint8_t profile, UnicodeString& text);

// "148" gives 1, "282" gives 2; every other value, and a text that is no
// integer (read as 109), gives 0.
std::uint8_t KbpsToProfile(const UnicodeString& text);

}  // namespace vc::console
