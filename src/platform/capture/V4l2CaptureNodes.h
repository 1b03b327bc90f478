#pragma once
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {

// A V4L2 device node that captures video, with the card name its driver
// gives and where the kernel's device tree has it (its sysfs path).
struct V4l2CaptureNode {
  UnicodeString path;
  UnicodeString card;
  UnicodeString sysfsPath;
};

// The machine's video capture nodes as GStreamer's device monitor lists
// them: in the reverse order of their kernel device paths, leaving out nodes
// that also take video out (memory-to-memory codecs), touch sensors and nodes
// that offer no picture format (such as a camera's metadata node).
std::vector<V4l2CaptureNode> ListV4l2CaptureNodes();

}  // namespace vc::platform
