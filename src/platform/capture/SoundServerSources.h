#pragma once
#include <string>
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {

// A capture source of the sound server (a microphone, a line in, the monitor
// of an output): the server's own name for it, the description people see,
// and whether the server takes it as its default source.
struct SoundServerSource {
  std::string name;
  UnicodeString description;
  bool isDefault = false;
};

// The sound server's sources, the newest first, as GStreamer's device
// monitor lists them; none when no sound server answers. Starts no server.
std::vector<SoundServerSource> ListSoundServerSources();

}  // namespace vc::platform
