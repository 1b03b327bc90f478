#pragma once
// Fixed values of the broadcasting service the console works with.
#include <cstdint>

namespace vc::console {

// Server domain of a new settings file; the account page is on "info." + domain.
inline constexpr char16_t kDefaultServerDomain[] = u"vistacast.com.br";

// Key of the settings file's password scramble. With this key the bytes a
// settings line cannot hold (zero, line feed, carriage return) come only from
// control characters of the clear text.
inline constexpr std::uint8_t kPasswordScrambleKey = 0x0F;

}  // namespace vc::console
