#pragma once
// Fixed values of the streaming service the console works with.
#include <cstdint>

namespace vc::console {

// The broadcasting server that every encoder document names as the publishing
// server (read it through PublishingHost(), which tests can redirect).
inline constexpr char kPublishingHost[] = "live.vistacast.net";

// Server domain of a new settings file; the account page is on "info." + domain.
inline constexpr char16_t kDefaultServerDomain[] = u"vistacast.net";

// Key of the settings file's password scramble. With this key the bytes a
// settings line cannot hold (zero, line feed, carriage return) come only from
// control characters of the clear text.
inline constexpr std::uint8_t kPasswordScrambleKey = 0x0F;

}  // namespace vc::console
