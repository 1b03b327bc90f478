/*
 * Keeps the process-wide capture device catalog behind a mutex, creating the system catalog on the
 * first request. The system catalog builds a fresh device monitor on each call, lists the devices
 * of the requested class, picks one and makes its element. A replaced catalog stays alive while
 * callers still hold it.
 */
#include "platform/encoder/CaptureDeviceCatalog.h"

#include <mutex>

namespace vc::platform {
namespace {

bool IsDefaultDevice(GstDevice* device) {
  GstStructure* properties = gst_device_get_properties(device);
  gboolean isDefault = FALSE;
  if (properties) {
    gst_structure_get_boolean(properties, "is-default", &isDefault);
    gst_structure_free(properties);
  }
  return isDefault;
}

class SystemCaptureDevices : public CaptureDeviceCatalog {
 public:
  GstElement* CreateVideoSource(const std::string& name) override { return create("Video/Source", name, false); }
  GstElement* CreateAudioSource(const std::string& name) override {
    return create("Audio/Source", name, name == kDefaultAudioInput);
  }

 private:
  static GstElement* create(const char* deviceClass, const std::string& name, bool takeDefault) {
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, deviceClass, nullptr);
    GList* devices = gst_device_monitor_get_devices(monitor);
    GstDevice* chosen = nullptr;
    for (GList* item = devices; item; item = item->next) {
      GstDevice* device = GST_DEVICE(item->data);
      gchar* displayName = gst_device_get_display_name(device);
      // For the default audio input the first device is taken and any later one marked default
      // replaces it, so A, B (default), C gives B. Otherwise the first device whose display name
      // equals the name wins.
      bool matches = takeDefault ? (IsDefaultDevice(device) || !chosen) : name == displayName;
      g_free(displayName);
      if (matches) chosen = device;
      if (matches && !takeDefault) break;
    }
    // The element is made before the list is freed, while the list's references keep the chosen
    // device alive.
    GstElement* element = chosen ? gst_device_create_element(chosen, nullptr) : nullptr;
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    return element;
  }
};

std::mutex catalogMutex;
std::shared_ptr<CaptureDeviceCatalog> catalog;

}  // namespace

std::shared_ptr<CaptureDeviceCatalog> CurrentCaptureDeviceCatalog() {
  std::lock_guard lock(catalogMutex);
  if (!catalog) catalog = std::make_shared<SystemCaptureDevices>();
  return catalog;
}

void UseCaptureDeviceCatalog(std::shared_ptr<CaptureDeviceCatalog> replacement) {
  std::lock_guard lock(catalogMutex);
  catalog = std::move(replacement);
}

}  // namespace vc::platform
