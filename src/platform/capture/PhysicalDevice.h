#pragma once
#include "platform/core/Text.h"

namespace vc::platform {

// The physical device that a device of the kernel's device tree belongs to,
// from its sysfs path (with or without the leading "/sys"): the USB device
// whose interface it is, else the PCI device whose function it is (all of
// one chip's functions: capture chips give their sound a function of its
// own), else none that can be told (empty). Each device behind a hub is one
// of its own; the hub is no part of them.
UnicodeString PhysicalDeviceOf(const UnicodeString& sysfsPath);

// Whether both sysfs paths lie on one physical device.
bool OnOnePhysicalDevice(const UnicodeString& sysfsPath, const UnicodeString& otherSysfsPath);

}  // namespace vc::platform
