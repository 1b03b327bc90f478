#include "platform/capture/SystemCaptureHardware.h"

#include "platform/gst/GstRuntime.h"

namespace vc::platform {
namespace {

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

GstDevice* PickDevice(GList* devices, const UnicodeString& deviceName) {
  const bool wantsDefault = deviceName.compare(kDefaultDevice, Qt::CaseInsensitive) == 0;
  GstDevice* first = devices != nullptr ? GST_DEVICE(devices->data) : nullptr;
  for (GList* item = devices; item != nullptr; item = item->next) {
    GstDevice* device = GST_DEVICE(item->data);
    if (wantsDefault ? IsMarkedDefault(device) : DisplayName(device) == deviceName) return device;
  }
  return wantsDefault ? first : nullptr;
}

GstElement* MakeSource(const char* deviceClass, const UnicodeString& deviceName) {
  gst::EnsureInitialized();
  GstDeviceMonitor* monitor = gst_device_monitor_new();
  gst_device_monitor_add_filter(monitor, deviceClass, nullptr);
  GList* devices = gst_device_monitor_get_devices(monitor);
  GstDevice* device = PickDevice(devices, deviceName);
  GstElement* source = device != nullptr ? gst_device_create_element(device, nullptr) : nullptr;
  g_list_free_full(devices, gst_object_unref);
  gst_object_unref(monitor);
  return source;
}

}  // namespace

GstElement* SystemCaptureHardware::MakeVideoSource(const UnicodeString& deviceName) const {
  return MakeSource("Video/Source", deviceName);
}

GstElement* SystemCaptureHardware::MakeAudioSource(const UnicodeString& deviceName) const {
  return MakeSource("Audio/Source", deviceName);
}

GstElement* SystemCaptureHardware::MakeSharedAudioSource(const UnicodeString&) const { return nullptr; }

}  // namespace vc::platform
