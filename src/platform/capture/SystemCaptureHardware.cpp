/*
 * Maps device names to capture hardware and lists the hardware afresh on every call: V4L2 nodes
 * come from ListV4l2CaptureNodes by card name, and PulseAudio sources come from
 * ListSoundServerSources by description. The Find helpers resolve a name to one entry, including
 * the default name, which is matched without regard to case. The Make methods wrap that entry in a
 * v4l2src or pulsesrc element set to the device. The Open methods hand a video node to V4l2Inputs
 * or V4l2Tuner, and a sound source to PulseSourcePorts. A name that matches nothing gives a null
 * element, a null tuner or NoCaptureInputs.
 */
#include "platform/capture/SystemCaptureHardware.h"

#include <optional>

#include "platform/capture/PhysicalDevice.h"
#include "platform/capture/PulseSourcePorts.h"
#include "platform/capture/SoundServerSources.h"
#include "platform/capture/V4l2CaptureNodes.h"
#include "platform/capture/V4l2Inputs.h"
#include "platform/capture/V4l2Tuner.h"
#include "platform/gst/GstRuntime.h"

namespace vc::platform {
namespace {

bool WantsDefault(const UnicodeString& deviceName) { return deviceName.compare(kDefaultDevice, Qt::CaseInsensitive) == 0; }

// The video node of that name; "Default" is the first one listed.
std::optional<V4l2CaptureNode> FindVideoNode(const UnicodeString& deviceName) {
  const std::vector<V4l2CaptureNode> nodes = ListV4l2CaptureNodes();
  for (const V4l2CaptureNode& node : nodes)
    if (WantsDefault(deviceName) || node.card == deviceName) return node;
  return std::nullopt;
}

// The sound server's source of that name; "Default" is the server's default
// source, else the first one listed.
std::optional<SoundServerSource> FindSoundSource(const UnicodeString& deviceName) {
  const std::vector<SoundServerSource> sources = ListSoundServerSources();
  const bool wantsDefault = WantsDefault(deviceName);
  for (const SoundServerSource& source : sources)
    if (wantsDefault ? source.isDefault : source.description == deviceName) return source;
  // When no listed source is marked default, the default name falls back to the first source in
  // the reversed list.
  if (wantsDefault && !sources.empty()) return sources.front();
  return std::nullopt;
}

GstElement* MakeDeviceSource(const char* factory, const std::string& device) {
  GstElement* source = gst::MakeElement(factory);
  // The "device" property takes the node path for v4l2src and the server's source name for
  // pulsesrc.
  g_object_set(source, "device", device.c_str(), nullptr);
  return source;
}

std::shared_ptr<V4l2Device> OpenV4l2Node(const UnicodeString& deviceName) {
  const std::optional<V4l2CaptureNode> node = FindVideoNode(deviceName);
  // Opening the node raises EMediaError when it fails, and the error leaves this function.
  return node ? std::make_shared<V4l2Device>(node->path) : nullptr;
}

template <class Item, class Name>
QStringList NamesOf(const std::vector<Item>& items, Name name) {
  QStringList names;
  for (const Item& item : items) names.append(name(item));
  return names;
}

}  // namespace

QStringList SystemCaptureHardware::VideoDeviceNames() const {
  return NamesOf(ListV4l2CaptureNodes(), [](const V4l2CaptureNode& node) { return node.card; });
}

QStringList SystemCaptureHardware::AudioDeviceNames() const {
  return NamesOf(ListSoundServerSources(), [](const SoundServerSource& source) { return source.description; });
}

GstElement* SystemCaptureHardware::MakeVideoSource(const UnicodeString& deviceName) const {
  const std::optional<V4l2CaptureNode> node = FindVideoNode(deviceName);
  return node ? MakeDeviceSource("v4l2src", node->path.toStdString()) : nullptr;
}

GstElement* SystemCaptureHardware::MakeAudioSource(const UnicodeString& deviceName) const {
  const std::optional<SoundServerSource> source = FindSoundSource(deviceName);
  return source ? MakeDeviceSource("pulsesrc", source->name) : nullptr;
}

GstElement* SystemCaptureHardware::MakeSharedAudioSource(const UnicodeString& videoDeviceName) const {
  const std::optional<V4l2CaptureNode> node = FindVideoNode(videoDeviceName);
  return node ? MakeSoundSourceOf(node->sysfsPath) : nullptr;
}

GstElement* SystemCaptureHardware::MakeSoundSourceOf(const UnicodeString& sysfsPath) const {
  // Monitors are skipped because they carry an output's sound, not the device's.
  for (const SoundServerSource& source : ListSoundServerSources())
    if (!source.isMonitor && OnOnePhysicalDevice(sysfsPath, source.sysfsPath))
      return MakeDeviceSource("pulsesrc", source.name);
  return nullptr;
}

std::unique_ptr<CaptureInputs> SystemCaptureHardware::OpenVideoInputs(const UnicodeString& deviceName) const {
  if (auto node = OpenV4l2Node(deviceName)) return std::make_unique<V4l2Inputs>(std::move(node));
  return std::make_unique<NoCaptureInputs>();
}

std::unique_ptr<CaptureInputs> SystemCaptureHardware::OpenAudioInputs(const UnicodeString& deviceName) const {
  const std::optional<SoundServerSource> source = FindSoundSource(deviceName);
  if (!source) return std::make_unique<NoCaptureInputs>();
  // The PulseSourcePorts constructor raises EMediaError when the server is gone or no longer has
  // the source. A source that was listed a moment before can therefore still fail here.
  return std::make_unique<PulseSourcePorts>(source->name);
}

std::unique_ptr<CaptureTuner> SystemCaptureHardware::OpenTuner(const UnicodeString& videoDeviceName) const {
  if (auto node = OpenV4l2Node(videoDeviceName)) return V4l2Tuner::Open(std::move(node));
  return nullptr;
}

}  // namespace vc::platform
