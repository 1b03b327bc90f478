/*
 * Keeps one side's device name and resolves each new name against the special names and the
 * installed devices of CurrentCaptureHardware().
 */
#include "platform/media/TVLDSCaptureDevice.h"

namespace vc::platform {
namespace {
bool Means(const UnicodeString& deviceName, const UnicodeString& special) {
  return deviceName.compare(special, Qt::CaseInsensitive) == 0;
}
}  // namespace

QStringList TVLDSCaptureDevice::DeviceNames() const {
  const auto hardware = CurrentCaptureHardware();
  if (kind_ == CaptureDeviceKind::Video) return hardware->VideoDeviceNames();
  // The share entry comes after the installed audio devices, so it is always last.
  return hardware->AudioDeviceNames() << kShareVideoDevice;
}

void TVLDSCaptureDevice::SetDeviceName(const UnicodeString& deviceName) {
  // An unchanged name skips the lookup and is not checked again.
  if (deviceName == deviceName_) return;
  deviceName_ = Resolved(deviceName);
}

UnicodeString TVLDSCaptureDevice::Resolved(const UnicodeString& deviceName) const {
  if (deviceName.isEmpty() || Means(deviceName, kNoDevice)) return kNoDevice;
  if (Means(deviceName, kDefaultDevice)) return deviceName;
  if (kind_ == CaptureDeviceKind::Audio && Means(deviceName, kShareVideoDevice)) return deviceName;
  const auto hardware = CurrentCaptureHardware();
  const QStringList installed =
      kind_ == CaptureDeviceKind::Video ? hardware->VideoDeviceNames() : hardware->AudioDeviceNames();
  // Installed names must match in case while the special names match in any case: "cam" given for
  // an installed "Cam" becomes "None".
  return installed.contains(deviceName, Qt::CaseSensitive) ? deviceName : kNoDevice;
}

bool TVLDSCaptureDevice::SharesVideoDevice() const {
  return kind_ == CaptureDeviceKind::Audio && Means(deviceName_, kShareVideoDevice);
}

}  // namespace vc::platform
