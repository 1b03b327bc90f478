#pragma once
// Fixed values of the streaming service the console works with.

namespace vc::console {

// The broadcasting server that every encoder document names as the publishing
// server (read it through PublishingHost(), which tests can redirect).
inline constexpr char kPublishingHost[] = "live.vistacast.net";

}  // namespace vc::console
