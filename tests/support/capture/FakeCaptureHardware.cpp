/*
 * Lists fake capture devices in two vectors and finds them by exact name, or by the default name,
 * which picks the first device of that kind. Each make call builds a new live GStreamer test
 * source, and each open call wraps the device's shared input board or tuner state. So every
 * FakeInputs or FakeTuner opened on a device changes the same state the test holds. An unknown
 * device gives nullptr, except for inputs, which give NoCaptureInputs.
 */
#include "support/capture/FakeCaptureHardware.h"

#include <algorithm>

#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaError.h"

namespace vc::test {

using namespace vc::platform;

namespace {
// The default name matches regardless of case; every other name must match exactly, case included.
bool IsDefault(const QString& deviceName) { return deviceName.compare(kDefaultDevice, Qt::CaseInsensitive) == 0; }

GstElement* MakeSound() { return gst::MakeBin(QStringLiteral("audiotestsrc is-live=true wave=sine")); }

// Returns a pointer into the vector, so it dangles once a device is added or removed; with no
// devices even the default name finds nothing.
template <class Device>
const Device* Find(const std::vector<Device>& devices, const QString& deviceName) {
  if (devices.empty()) return nullptr;
  if (IsDefault(deviceName)) return &devices.front();
  const auto found =
      std::find_if(devices.begin(), devices.end(), [&](const Device& device) { return device.name == deviceName; });
  return found != devices.end() ? &*found : nullptr;
}

template <class Device>
QStringList NamesOf(const std::vector<Device>& devices) {
  QStringList names;
  for (const Device& device : devices) names.append(device.name);
  return names;
}

EMediaError Refused(const QString& what) { return EMediaError(QStringLiteral("The fake device refused %1.").arg(what)); }

class FakeInputs : public CaptureInputs {
 public:
  explicit FakeInputs(std::shared_ptr<FakeInputBoard> board) : board_(std::move(board)) {}

  int Count() const override { return static_cast<int>(board_->inputs.size()); }
  UnicodeString Name(int index) const override { return At(index).name; }
  bool Enabled(int index) const override { return At(index).enabled; }
  // A refused input is ignored without raising. With oneAtATime, all inputs are cleared first, so
  // enabling one leaves only it and its related input on. Disabling an input touches no other
  // input than its related one. For example, in the TV studio, switching "Line" on or off also
  // switches "Line monitor".
  void SetEnabled(int index, bool enabled) override {
    FakeInputBoard::Input& input = At(index);
    if (input.refuses) return;
    if (enabled && board_->oneAtATime)
      for (FakeInputBoard::Input& other : board_->inputs) other.enabled = false;
    input.enabled = enabled;
    if (input.related >= 0) At(input.related).enabled = enabled;
  }

 private:
  // The range check turns a bad index into an EMediaError; a const method can hand back a writable
  // input because the board is held through a pointer.
  FakeInputBoard::Input& At(int index) const {
    if (index < 0 || index >= Count()) throw EMediaError(QStringLiteral("The fake device has no input %1.").arg(index));
    return board_->inputs[static_cast<std::size_t>(index)];
  }

  std::shared_ptr<FakeInputBoard> board_;
};

// Answers as a tuner does: it refuses a mode it does not offer and a channel
// outside its range.
class FakeTuner : public CaptureTuner {
 public:
  explicit FakeTuner(std::shared_ptr<FakeTunerState> state) : state_(std::move(state)) {}

  TVLDSTVModes AvailableModes() const override { return state_->modes; }
  TVLDSTVMode Mode() const override { return state_->mode; }
  TVLDSTVInputType InputType() const override { return state_->inputType; }
  TunerChannelRange Channels() const override { return state_->channels; }
  int SignalState() const override { return state_->signal; }
  int VideoFrequency() const override { return state_->videoHz; }
  int AudioFrequency() const override { return state_->audioHz; }

  void SetMode(TVLDSTVMode mode) override {
    // tvmCurrent leaves the mode as it is and records no write; a write is recorded only after the
    // mode is accepted.
    if (mode == tvmCurrent) return;
    if (!(state_->modes & ModeBit(mode))) throw Refused(QStringLiteral("mode %1").arg(mode));
    state_->mode = mode;
    state_->writes.append(QStringLiteral("mode %1").arg(mode));
  }
  void SetInputType(TVLDSTVInputType inputType) override {
    // Input type and format are taken unchecked; only their Current values are skipped.
    if (inputType == tviCurrent) return;
    state_->inputType = inputType;
    state_->writes.append(QStringLiteral("input type %1").arg(inputType));
  }
  void SetFormat(TVLDSTVFormat format) override {
    if (format == tvfCurrent) return;
    state_->format = format;
    state_->writes.append(QStringLiteral("format %1").arg(format));
  }
  void SetChannel(int channel) override {
    // The range is inclusive: with the default 1 to 125, channels 0 and 126 are refused.
    if (channel < state_->channels.lowest || channel > state_->channels.highest)
      throw Refused(QStringLiteral("channel %1").arg(channel));
    state_->channel = channel;
    state_->writes.append(QStringLiteral("channel %1").arg(channel));
  }

 private:
  std::shared_ptr<FakeTunerState> state_;
};

std::unique_ptr<CaptureInputs> InputsOf(const std::shared_ptr<FakeInputBoard>& board) {
  // A device without a board gets NoCaptureInputs, the same as an unknown device.
  if (board == nullptr) return std::make_unique<NoCaptureInputs>();
  return std::make_unique<FakeInputs>(board);
}

}  // namespace

std::shared_ptr<FakeCaptureHardware> FakeCaptureHardware::Studio() {
  auto hardware = std::make_shared<FakeCaptureHardware>();
  // Pattern smpte, no sound of its own, horizontal speed 2 and 30 frames per second.
  VideoDevice camera{QString::fromLatin1(kCamera), QStringLiteral("smpte"), false, 2, 30};
  hardware->AddVideoDevice(camera);
  hardware->AddAudioDevice(QString::fromLatin1(kMicrophone));
  return hardware;
}

FakeCaptureHardware::TvStudio FakeCaptureHardware::MakeTvStudio() {
  TvStudio studio{std::make_shared<FakeCaptureHardware>(), std::make_shared<FakeInputBoard>(),
                  std::make_shared<FakeInputBoard>(), std::make_shared<FakeTunerState>()};
  // Only Tuner starts routed; Line is routed and switches with input 1, Line monitor; Mic refuses
  // to be routed.
  studio.videoInputs->inputs = {{QStringLiteral("Tuner"), true}, {QStringLiteral("Composite")}, {QStringLiteral("S-Video")}};
  studio.videoInputs->oneAtATime = true;
  studio.audioInputs->inputs = {{QStringLiteral("Line"), true, false, 1}, {QStringLiteral("Line monitor"), true},
                                {QStringLiteral("Mic"), false, true}};
  // The TV card has sound of its own, a still red picture at 15 fps, and the same board and tuner
  // pointers the returned studio hands to the test.
  studio.hardware->AddVideoDevice(
      {QString::fromLatin1(kTvCard), QStringLiteral("red"), true, 0, 15, studio.videoInputs, studio.tuner});
  studio.hardware->AddVideoDevice({QString::fromLatin1(kWebcam)});
  studio.hardware->AddAudioDevice({QString::fromLatin1(kTvMicrophone), studio.audioInputs});
  return studio;
}

void FakeCaptureHardware::RemoveDevice(const QString& name) {
  // A name is removed from both lists, so one name covering a video and an audio device unplugs
  // both.
  std::erase_if(videoDevices_, [&](const VideoDevice& device) { return device.name == name; });
  std::erase_if(audioDevices_, [&](const AudioDevice& device) { return device.name == name; });
}

const FakeCaptureHardware::VideoDevice* FakeCaptureHardware::FindVideo(const QString& deviceName) const {
  return Find(videoDevices_, deviceName);
}

const FakeCaptureHardware::AudioDevice* FakeCaptureHardware::FindAudio(const QString& deviceName) const {
  return Find(audioDevices_, deviceName);
}

QStringList FakeCaptureHardware::VideoDeviceNames() const { return NamesOf(videoDevices_); }

QStringList FakeCaptureHardware::AudioDeviceNames() const { return NamesOf(audioDevices_); }

GstElement* FakeCaptureHardware::MakeVideoSource(const QString& deviceName) const {
  const VideoDevice* device = FindVideo(deviceName);
  if (device == nullptr) return nullptr;
  // The capsfilter fixes every source at kWidth by kHeight; for the Studio camera the bin reads
  // pattern=smpte horizontal-speed=2 with framerate=30/1.
  return gst::MakeBin(QStringLiteral("videotestsrc is-live=true pattern=%1 horizontal-speed=%2"
                                     " ! capsfilter caps=video/x-raw,width=%3,height=%4,framerate=%5/1")
                          .arg(device->pattern)
                          .arg(device->horizontalSpeed)
                          .arg(kWidth)
                          .arg(kHeight)
                          .arg(device->framesPerSecond));
}

GstElement* FakeCaptureHardware::MakeAudioSource(const QString& deviceName) const {
  return FindAudio(deviceName) != nullptr ? MakeSound() : nullptr;
}

GstElement* FakeCaptureHardware::MakeSharedAudioSource(const QString& videoDeviceName) const {
  const VideoDevice* device = FindVideo(videoDeviceName);
  // Only a video device with hasOwnSound gives a shared sound source.
  return device != nullptr && device->hasOwnSound ? MakeSound() : nullptr;
}

std::unique_ptr<CaptureInputs> FakeCaptureHardware::OpenVideoInputs(const QString& deviceName) const {
  const VideoDevice* device = FindVideo(deviceName);
  return InputsOf(device != nullptr ? device->inputs : nullptr);
}

std::unique_ptr<CaptureInputs> FakeCaptureHardware::OpenAudioInputs(const QString& deviceName) const {
  const AudioDevice* device = FindAudio(deviceName);
  return InputsOf(device != nullptr ? device->inputs : nullptr);
}

std::unique_ptr<CaptureTuner> FakeCaptureHardware::OpenTuner(const QString& videoDeviceName) const {
  const VideoDevice* device = FindVideo(videoDeviceName);
  // Unlike the inputs, a missing tuner gives nullptr rather than an empty object.
  if (device == nullptr || device->tuner == nullptr) return nullptr;
  return std::make_unique<FakeTuner>(device->tuner);
}

}  // namespace vc::test
