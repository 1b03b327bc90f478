#pragma once
#include <string>
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {

// A capture source of the sound server (a microphone, a line in, the monitor
// of an output): the server's own name for it, the description people see,
// whether the server takes it as its default source, whether it is an
// output's monitor, and the sysfs path of the sound card it belongs to
// ("sysfs.path", without "/sys"; empty when it has none).
struct SoundServerSource {
  std::string name;
  UnicodeString description;
  bool isDefault = false;
  bool isMonitor = false;
  UnicodeString sysfsPath;
};

// The sound server's sources, the newest first, as GStreamer's device
// monitor lists them; none when no sound server answers. Starts no server.
std::vector<SoundServerSource> ListSoundServerSources();

}  // namespace vc::platform
