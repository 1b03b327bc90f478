#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/capture/CaptureHardware.h"

namespace vc::test {

// The inputs of a fake device, shared between the test and every time the
// device is opened, as a card's crossbar would keep them. Like a crossbar
// (and a V4L2 card, a sound server source) it may route one input at a time,
// refuse an input, or switch related inputs together.
struct FakeInputBoard {
  struct Input {
    QString name;
    bool enabled = false;
    bool refuses = false;  // the device will not route it
    int related = -1;      // another input that switches with this one
  };
  std::vector<Input> inputs;
  bool oneAtATime = false;  // routing one unroutes the others
};

// A fake tuner's state as the device keeps it, and what it was told.
struct FakeTunerState {
  vc::platform::TVLDSTVModes modes = vc::platform::ModeBit(vc::platform::tvmTV);
  vc::platform::TVLDSTVMode mode = vc::platform::tvmTV;
  vc::platform::TVLDSTVInputType inputType = vc::platform::tviCable;
  vc::platform::TVLDSTVFormat format = vc::platform::tvfCurrent;
  vc::platform::TunerChannelRange channels{1, 125};
  int channel = 0;
  int signal = vc::platform::tsSignalPresent;  // any value a device may give
  int videoHz = 55'250'000;
  int audioHz = 59'750'000;
  QStringList writes;  // each write that reached the device, e.g. "channel 7"
};

// Stands in for capture cards, tuners and microphones, which these machines
// do not have: every device it lists is a live GStreamer test source.
class FakeCaptureHardware : public vc::platform::CaptureHardware {
 public:
  struct VideoDevice {
    QString name;
    QString pattern = QStringLiteral("red");  // a videotestsrc pattern
    bool hasOwnSound = false;
    int horizontalSpeed = 0;  // moving pictures keep an encoder busy
    int framesPerSecond = 15;
    std::shared_ptr<FakeInputBoard> inputs;  // none: no inputs
    std::shared_ptr<FakeTunerState> tuner;   // none: no tuner
    QString sysfsPath;  // where the kernel's device tree would have the card
  };
  struct AudioDevice {
    QString name;
    std::shared_ptr<FakeInputBoard> inputs;
  };

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  // The devices of a studio: a camera with moving colour bars and a
  // microphone, which is also the default audio input.
  static constexpr const char* kCamera = "FakeCaptureHardware Camera";
  static constexpr const char* kMicrophone = "FakeCaptureHardware Microphone";
  static std::shared_ptr<FakeCaptureHardware> Studio();

  // A studio with a TV card: its three video inputs are routed one at a
  // time and it has a TV tuner; a webcam with neither; a microphone whose
  // line input switches with its monitor and whose mic input is refused.
  static constexpr const char* kTvCard = "Fake TV Card";
  static constexpr const char* kWebcam = "Fake Webcam";
  static constexpr const char* kTvMicrophone = "Fake Microphone";
  struct TvStudio {
    std::shared_ptr<FakeCaptureHardware> hardware;
    std::shared_ptr<FakeInputBoard> videoInputs;
    std::shared_ptr<FakeInputBoard> audioInputs;
    std::shared_ptr<FakeTunerState> tuner;
  };
  static TvStudio MakeTvStudio();

  void AddVideoDevice(const VideoDevice& device) { videoDevices_.push_back(device); }
  void AddAudioDevice(const QString& name) { audioDevices_.push_back({name, nullptr}); }
  void AddAudioDevice(const AudioDevice& device) { audioDevices_.push_back(device); }
  // A device unplugged: it is no longer listed nor opened.
  void RemoveDevice(const QString& name);

  QStringList VideoDeviceNames() const override;
  QStringList AudioDeviceNames() const override;
  // "Default" gives the first device of its kind.
  GstElement* MakeVideoSource(const QString& deviceName) const override;
  GstElement* MakeAudioSource(const QString& deviceName) const override;
  GstElement* MakeSharedAudioSource(const QString& videoDeviceName) const override;
  std::unique_ptr<vc::platform::CaptureInputs> OpenVideoInputs(const QString& deviceName) const override;
  std::unique_ptr<vc::platform::CaptureInputs> OpenAudioInputs(const QString& deviceName) const override;
  std::unique_ptr<vc::platform::CaptureTuner> OpenTuner(const QString& videoDeviceName) const override;

 protected:
  const VideoDevice* FindVideo(const QString& deviceName) const;

 private:
  const AudioDevice* FindAudio(const QString& deviceName) const;

  std::vector<VideoDevice> videoDevices_;
  std::vector<AudioDevice> audioDevices_;
};

}  // namespace vc::test
