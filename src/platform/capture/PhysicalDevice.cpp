#include "platform/capture/PhysicalDevice.h"

#include <QRegularExpression>
#include <QStringList>

namespace vc::platform {
namespace {

// A USB device by the ports on its way from the root hub: "1-2", "3-1.4.2".
// Its interfaces ("1-2:1.0") and root hubs ("usb1") are not.
bool IsUsbDevice(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^\\d+-\\d+(\\.\\d+)*$"));
  return pattern.match(name).hasMatch();
}

// A PCI function by domain, bus, device and function: "0000:03:00.1".
bool IsPciFunction(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^[0-9a-fA-F]{4}:[0-9a-fA-F]{2}:[0-9a-fA-F]{2}\\.[0-7]$"));
  return pattern.match(name).hasMatch();
}

int LastIndexWhere(const QStringList& parts, bool (*matches)(const QString&)) {
  for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i)
    if (matches(parts[i])) return i;
  return -1;
}

QString PathUpTo(const QStringList& parts, int last) {
  return QLatin1Char('/') + parts.mid(0, last + 1).join(QLatin1Char('/'));
}

}  // namespace

UnicodeString PhysicalDeviceOf(const UnicodeString& sysfsPath) {
  QString path = sysfsPath;
  if (path.startsWith(QStringLiteral("/sys/"))) path.remove(0, 4);
  QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (const int usb = LastIndexWhere(parts, IsUsbDevice); usb >= 0) return PathUpTo(parts, usb);
  const int pci = LastIndexWhere(parts, IsPciFunction);
  if (pci < 0) return {};
  parts[pci].chop(2);  // ".N": the function
  return PathUpTo(parts, pci);
}

bool OnOnePhysicalDevice(const UnicodeString& sysfsPath, const UnicodeString& otherSysfsPath) {
  const UnicodeString device = PhysicalDeviceOf(sysfsPath);
  return !device.isEmpty() && device == PhysicalDeviceOf(otherSysfsPath);
}

}  // namespace vc::platform
