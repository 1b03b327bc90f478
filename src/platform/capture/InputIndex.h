#pragma once
#include "platform/core/Text.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {

// The index itself when a device with `count` inputs has it; raises EMediaError otherwise.
inline int CheckedInputIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw EMediaError(QStringLiteral("The device has no input %1 (it has %2).").arg(index).arg(count));
  return index;
}

}  // namespace vc::platform
