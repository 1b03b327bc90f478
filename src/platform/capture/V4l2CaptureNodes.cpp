/*
 * Finds video capture nodes by walking /sys/class/video4linux. For each entry it takes the
 * canonical kernel path and the /dev node named in the entry's uevent file, and it sorts the
 * entries by kernel path in descending order. It then opens each node and keeps those whose V4L2
 * capabilities and formats mark them as picture capture. A node that cannot be opened or queried
 * is left out rather than failing the whole list.
 */
#include "platform/capture/V4l2CaptureNodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "platform/capture/V4l2Device.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {

constexpr char kClassFolder[] = "/sys/class/video4linux";

struct KernelDevice {
  QString kernelPath;
  QString node;
};

// The device node the kernel names in the device's events ("DEVNAME=video0").
QString NodeOf(const QDir& classFolder, const QString& entry) {
  QFile events(classFolder.filePath(entry + QStringLiteral("/uevent")));
  if (events.open(QIODevice::ReadOnly))
    for (const QByteArray& line : events.readAll().split('\n'))
      if (line.startsWith("DEVNAME=")) return QStringLiteral("/dev/") + QString::fromLocal8Bit(line.mid(8));
  return QStringLiteral("/dev/") + entry;
}

std::vector<KernelDevice> KernelDevices() {
  const QDir classFolder(QString::fromLatin1(kClassFolder));
  std::vector<KernelDevice> devices;
  // The canonical path resolves the class entry to the device's place in the kernel's tree.
  // Sorting on it in descending order yields the reverse path order.
  for (const QString& entry : classFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System))
    devices.push_back({QFileInfo(classFolder.filePath(entry)).canonicalFilePath(), NodeOf(classFolder, entry)});
  std::sort(devices.begin(), devices.end(),
            [](const KernelDevice& a, const KernelDevice& b) { return a.kernelPath > b.kernelPath; });
  return devices;
}

bool CapturesPictures(const V4l2Device& device, std::uint32_t capabilities) {
  constexpr std::uint32_t kCapture = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE;
  constexpr std::uint32_t kOutput = V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_VIDEO_OUTPUT_MPLANE;
  if ((capabilities & kCapture) == 0 || (capabilities & (kOutput | V4L2_CAP_TOUCH)) != 0) return false;
  // Single-planar capture is preferred when the node offers both kinds, and formats are then
  // enumerated for that buffer type only.
  const v4l2_buf_type type = (capabilities & V4L2_CAP_VIDEO_CAPTURE) != 0 ? V4L2_BUF_TYPE_VIDEO_CAPTURE
                                                                           : V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE;
  return !device.Formats(type).empty();
}

std::optional<V4l2CaptureNode> CaptureNode(const QString& path) {
  try {
    const V4l2Device device(path);
    const std::optional<v4l2_capability> capability = device.Capabilities();
    if (!capability) return std::nullopt;
    // device_caps describes this node alone, while capabilities covers the whole physical device,
    // so the node's own set is used whenever the driver supplies it.
    const std::uint32_t capabilities = (capability->capabilities & V4L2_CAP_DEVICE_CAPS) != 0
                                           ? capability->device_caps
                                           : capability->capabilities;
    if (!CapturesPictures(device, capabilities)) return std::nullopt;
    const auto* card = reinterpret_cast<const char*>(capability->card);
    // The card field need not end in a NUL, so its length is bounded by the size of the array.
    return V4l2CaptureNode{path, QString::fromUtf8(card, static_cast<int>(qstrnlen(card, sizeof capability->card)))};
  } catch (const EMediaError&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<V4l2CaptureNode> ListV4l2CaptureNodes() {
  std::vector<V4l2CaptureNode> nodes;
  for (const KernelDevice& device : KernelDevices())
    if (auto node = CaptureNode(device.node)) {
      node->sysfsPath = device.kernelPath;
      nodes.push_back(*node);
    }
  return nodes;
}

}  // namespace vc::platform
