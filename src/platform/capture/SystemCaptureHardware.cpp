#include "platform/capture/SystemCaptureHardware.h"

#include <QtDebug>

#include "platform/capture/PulseSourcePorts.h"
#include "platform/capture/V4l2Inputs.h"
#include "platform/capture/V4l2Tuner.h"
#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {

constexpr const char* kVideoClass = "Video/Source";
constexpr const char* kAudioClass = "Audio/Source";

bool IsMarkedDefault(GstDevice* device) {
  GstStructure* properties = gst_device_get_properties(device);
  gboolean isDefault = FALSE;
  if (properties != nullptr) {
    gst_structure_get_boolean(properties, "is-default", &isDefault);
    gst_structure_free(properties);
  }
  return isDefault;
}

UnicodeString DisplayName(GstDevice* device) {
  gchar* name = gst_device_get_display_name(device);
  const UnicodeString text = QString::fromUtf8(name);
  g_free(name);
  return text;
}

// The devices of one class, as the device monitor lists them now.
class DeviceList {
 public:
  explicit DeviceList(const char* deviceClass) {
    gst::EnsureInitialized();
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, deviceClass, nullptr);
    devices_ = gst_device_monitor_get_devices(monitor);
    gst_object_unref(monitor);
  }
  ~DeviceList() { g_list_free_full(devices_, gst_object_unref); }
  DeviceList(const DeviceList&) = delete;
  DeviceList& operator=(const DeviceList&) = delete;

  QStringList Names() const {
    QStringList names;
    for (GList* item = devices_; item != nullptr; item = item->next) names.append(DisplayName(GST_DEVICE(item->data)));
    return names;
  }

  GstDevice* Find(const UnicodeString& deviceName) const {
    const bool wantsDefault = deviceName.compare(kDefaultDevice, Qt::CaseInsensitive) == 0;
    for (GList* item = devices_; item != nullptr; item = item->next) {
      GstDevice* device = GST_DEVICE(item->data);
      if (wantsDefault ? IsMarkedDefault(device) : DisplayName(device) == deviceName) return device;
    }
    return wantsDefault && devices_ != nullptr ? GST_DEVICE(devices_->data) : nullptr;
  }

 private:
  GList* devices_ = nullptr;
};

GstElement* MakeSource(const char* deviceClass, const UnicodeString& deviceName) {
  const DeviceList devices(deviceClass);
  GstDevice* device = devices.Find(deviceName);
  return device != nullptr ? gst_device_create_element(device, nullptr) : nullptr;
}

// A text property of the device object itself, if its provider has it.
std::string ObjectText(GstDevice* device, const char* property) {
  if (g_object_class_find_property(G_OBJECT_GET_CLASS(device), property) == nullptr) return {};
  gchar* value = nullptr;
  g_object_get(device, property, &value, nullptr);
  std::string text = value != nullptr ? value : "";
  g_free(value);
  return text;
}

bool ComesFrom(GstDevice* device, const char* typeName) { return std::string(G_OBJECT_TYPE_NAME(device)) == typeName; }

// The V4L2 node of a video device; empty when another provider lists it.
std::string V4l2Path(GstDevice* device) {
  return ComesFrom(device, "GstV4l2Device") ? ObjectText(device, "device-path") : std::string();
}

std::shared_ptr<V4l2Device> OpenV4l2Node(const UnicodeString& deviceName) {
  const DeviceList devices(kVideoClass);
  GstDevice* device = devices.Find(deviceName);
  const std::string path = device != nullptr ? V4l2Path(device) : std::string();
  if (path.empty()) return nullptr;
  return std::make_shared<V4l2Device>(QString::fromStdString(path));
}

}  // namespace

QStringList SystemCaptureHardware::VideoDeviceNames() const { return DeviceList(kVideoClass).Names(); }

QStringList SystemCaptureHardware::AudioDeviceNames() const { return DeviceList(kAudioClass).Names(); }

GstElement* SystemCaptureHardware::MakeVideoSource(const UnicodeString& deviceName) const {
  return MakeSource(kVideoClass, deviceName);
}

GstElement* SystemCaptureHardware::MakeAudioSource(const UnicodeString& deviceName) const {
  return MakeSource(kAudioClass, deviceName);
}

GstElement* SystemCaptureHardware::MakeSharedAudioSource(const UnicodeString&) const { return nullptr; }

std::unique_ptr<CaptureInputs> SystemCaptureHardware::OpenVideoInputs(const UnicodeString& deviceName) const {
  if (auto node = OpenV4l2Node(deviceName)) return std::make_unique<V4l2Inputs>(std::move(node));
  return std::make_unique<NoCaptureInputs>();
}

std::unique_ptr<CaptureInputs> SystemCaptureHardware::OpenAudioInputs(const UnicodeString& deviceName) const {
  const DeviceList devices(kAudioClass);
  GstDevice* device = devices.Find(deviceName);
  if (device == nullptr || !ComesFrom(device, "GstPulseDevice")) return std::make_unique<NoCaptureInputs>();
  return std::make_unique<PulseSourcePorts>(ObjectText(device, "internal-name"));
}

std::unique_ptr<CaptureTuner> SystemCaptureHardware::OpenTuner(const UnicodeString& videoDeviceName) const {
  if (auto node = OpenV4l2Node(videoDeviceName)) return V4l2Tuner::Open(std::move(node));
  return nullptr;
}

}  // namespace vc::platform
