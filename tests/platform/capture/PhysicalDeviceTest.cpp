// Which sound card is a capture card's own: both sit on one USB device or one
// PCI card. The paths are as the kernel's device tree gives them: the video
// node's resolved /sys path, and the sound server's "sysfs.path" (udev's
// device path, without "/sys").
#include <gtest/gtest.h>

#include "platform/capture/PhysicalDevice.h"

namespace vc::platform {
namespace {

// From the cases: a USB path is cut back to the deepest USB device before an interface entry (the
// one with a colon), so ".../1-1/1-1.4/1-1.4:1.3/..." gives ".../1-1.4" and not the hub "1-1". A
// PCI path is cut to its card with the function number dropped: "0000:04:00.0" gives "0000:04:00".
// A leading "/sys" is removed, and a platform path or an empty path gives "".
TEST(PhysicalDevice, IsTheUsbDeviceElseThePciCardOfAPath) {
  const struct {
    const char* path;
    const char* device;
  } cases[] = {
      {"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:14.0/usb1/1-2"},
      {"/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.4/1-1.4:1.3/sound/card2",
       "/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.4"},
      {"/sys/devices/pci0000:00/0000:00:1c.3/0000:04:00.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:1c.3/0000:04:00"},
      {"/devices/pci0000:00/0000:00:1f.3/sound/card0", "/devices/pci0000:00/0000:00:1f"},
      {"/devices/platform/soc/fe801000.csi/video4linux/video0", ""},  // no bus that tells
      {"", ""},
  };
  // The path is streamed into the failure message so a failing case can be told apart.
  for (const auto& c : cases)
    EXPECT_EQ(PhysicalDeviceOf(QString::fromLatin1(c.path)), QString::fromLatin1(c.device)) << c.path;
}

// From the cases, a match needs both paths to reach the same non-empty device. A hub and a device
// hanging on it differ, neighbouring slots differ, and two functions of one PCI chip match. Two
// platform paths, or an empty sound path, never match.
TEST(PhysicalDevice, ASoundCardIsACaptureCardsOwnOnlyOnTheSameDevice) {
  const struct {
    const char* what;
    const char* video;
    const char* sound;
    bool same;
  } cases[] = {
      {"USB: one device, its video and sound interfaces",
       "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.2/sound/card1", true},
      {"USB: another port of the same root hub",
       "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/sound/card2", false},
      {"USB: the same port number on another bus",
       "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:14.0/usb2/2-2/2-2:1.0/sound/card1", false},
      {"USB behind hubs: one device",
       "/sys/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4.2/3-1.4.2:1.0/video4linux/video2",
       "/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4.2/3-1.4.2:1.3/sound/card3", true},
      {"USB behind hubs: another device on the same hub",
       "/sys/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4.2/3-1.4.2:1.0/video4linux/video2",
       "/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4.3/3-1.4.3:1.0/sound/card4", false},
      {"USB: the hub the device hangs on",
       "/sys/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4.2/3-1.4.2:1.0/video4linux/video2",
       "/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4:1.0/sound/card5", false},
      {"USB: the USB controller's own PCI function is no part of its devices",
       "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:14.3/sound/card0", false},
      {"PCI: the sound of the same function", "/sys/devices/pci0000:00/0000:00:1e.0/0000:05:01.0/video4linux/video1",
       "/devices/pci0000:00/0000:00:1e.0/0000:05:01.0/sound/card2", true},
      {"PCI: the sound function of the same chip",
       "/sys/devices/pci0000:00/0000:00:1c.3/0000:04:00.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:1c.3/0000:04:00.1/sound/card1", true},
      {"PCI: the card in the next slot", "/sys/devices/pci0000:00/0000:00:1c.3/0000:04:00.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:1c.3/0000:04:01.0/sound/card1", false},
      {"PCI: the machine's own sound", "/sys/devices/pci0000:00/0000:00:1c.3/0000:04:00.0/video4linux/video0",
       "/devices/pci0000:00/0000:00:1f.3/sound/card0", false},
      {"platform devices tell no card", "/sys/devices/platform/soc/fe801000.csi/video4linux/video0",
       "/devices/platform/soc/fe801000.csi/sound/card0", false},
      {"a sound source without a path", "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0", "",
       false},
  };
  for (const auto& c : cases) {
    // Puts the case's description on any failure inside this iteration.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OnOnePhysicalDevice(QString::fromLatin1(c.video), QString::fromLatin1(c.sound)), c.same);
    // The same result is expected with the arguments swapped, so the relation must not depend on
    // which path is the video one.
    EXPECT_EQ(OnOnePhysicalDevice(QString::fromLatin1(c.sound), QString::fromLatin1(c.video)), c.same);
  }
}

}  // namespace
}  // namespace vc::platform
