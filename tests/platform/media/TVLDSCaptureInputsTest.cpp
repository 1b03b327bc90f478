// The capture component's inputs and tuner over hardware that stands in for
// capture cards, and its sound from a real sound server.
#include <gtest/gtest.h>

#include <memory>

#include "PinProbe.h"
#include "platform/gst/MediaError.h"
#include "platform/media/TVLDSCapture.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"
#include "support/capture/FakeVideoWithSystemSound.h"
#include "support/capture/PrivateSoundServer.h"

namespace vc::test {
namespace {

using namespace vc::platform;

// These are the names the fake studio hardware gives its TV card and that card's microphone.
const QString kCard = QString::fromLatin1(FakeCaptureHardware::kTvCard);
const QString kMicrophone = QString::fromLatin1(FakeCaptureHardware::kTvMicrophone);

// Installs the studio hardware before each test and removes it afterwards; the capture is a
// fixture member, so each test gets a new one.
class CaptureInputs : public ::testing::Test {
 protected:
  void SetUp() override { SetCaptureHardware(hardware); }
  void TearDown() override { SetCaptureHardware(nullptr); }

  void Name(const QString& video, const QString& audio) {
    capture.VideoCaptureDevice().SetDeviceName(video);
    capture.AudioCaptureDevice().SetDeviceName(audio);
  }

  // Reads Enabled for every item in order, so a whole bank of switches can be compared in one
  // expectation, e.g. {false, false, true}.
  static std::vector<bool> States(TDSSwitches& switches) {
    std::vector<bool> states;
    for (int i = 0; i < switches.Count(); ++i) states.push_back(switches.Items(i).Enabled());
    return states;
  }

  // The studio bundles the hardware with the tuner state it writes to, so tests can set the
  // offered modes and read back the writes the component made.
  FakeCaptureHardware::TvStudio studio = FakeCaptureHardware::MakeTvStudio();
  std::shared_ptr<FakeCaptureHardware> hardware = studio.hardware;
  std::shared_ptr<FakeTunerState> tuner = studio.tuner;
  TVLDSCapture capture;
};

// Counting the inputs of a closed component opens it; after Close, reading an input's name opens
// it again.
TEST_F(CaptureInputs, AskingForTheInputsOpensTheComponent) {
  Name(kCard, kMicrophone);
  ASSERT_FALSE(capture.IsOpen());
  EXPECT_EQ(capture.VideoSources().Count(), 3);
  EXPECT_TRUE(capture.IsOpen());
  EXPECT_EQ(capture.VideoSources().Items(1).Name(), QStringLiteral("Composite"));
  EXPECT_EQ(capture.AudioSources().Items(2).Name(), QStringLiteral("Mic"));

  capture.Close();
  EXPECT_EQ(capture.AudioSources().Items(0).Name(), QStringLiteral("Line"));
  EXPECT_TRUE(capture.IsOpen());
}

TEST_F(CaptureInputs, ReadingGivesWhatTheDeviceDid) {
  Name(kCard, kMicrophone);
  capture.VideoSources().Items(2).SetEnabled(true);
  // Enabling input 2 turns the others off, so only index 2 reads true.
  EXPECT_EQ(States(capture.VideoSources()), (std::vector<bool>{false, false, true})) << "one at a time";
  capture.AudioSources().Items(0).SetEnabled(false);
  // Turning off audio input 0 is expected to leave every audio input off, as the device reports it
  // back.
  EXPECT_EQ(States(capture.AudioSources()), (std::vector<bool>{false, false, false})) << "related inputs follow";
  capture.AudioSources().Items(2).SetEnabled(true);
  EXPECT_FALSE(capture.AudioSources().Items(2).Enabled()) << "a refused input stays off";
}

// Valid indices run from 0 to Count() - 1; both 3 and -1 are expected to raise EMediaError.
TEST_F(CaptureInputs, AnIndexOutOfRangeOrAClosedComponentIsHandled) {
  Name(kCard, QStringLiteral("Share Video Device"));
  EXPECT_THROW(capture.VideoSources().Items(3), EMediaError);
  EXPECT_THROW(capture.VideoSources().Items(-1), EMediaError);
  EXPECT_EQ(capture.AudioSources().Count(), 0) << "the card's own sound offers no inputs";

  // With "None" as the video device, the reopen after Close fails, and the component reports no
  // inputs.
  Name(QStringLiteral("None"), kMicrophone);
  capture.Close();
  EXPECT_EQ(capture.VideoSources().Count(), 0) << "a component that cannot open has none";
  EXPECT_FALSE(capture.IsOpen());
}

TEST_F(CaptureInputs, TheTunerIsThereOnlyForACardWithOne) {
  struct Case {
    QString video;
    bool present;
  };
  // Three cases: the TV card has a tuner, the webcam opens without one, and "None" never opens;
  // asking IsPresent opens the component whenever a real device is named.
  for (const Case& c : {Case{kCard, true}, Case{QStringLiteral("Fake Webcam"), false}, Case{QStringLiteral("None"), false}}) {
    SCOPED_TRACE(c.video.toStdString());
    capture.Close();
    Name(c.video, QStringLiteral("None"));
    EXPECT_EQ(capture.TVTuner().IsPresent(), c.present);
    EXPECT_EQ(capture.IsOpen(), c.video != QLatin1String("None")) << "the question opens the component";
    if (c.present) continue;
    // An absent tuner reports neutral values: an empty channel range, no modes and the
    // not-reported frequency marker.
    EXPECT_EQ(capture.TVTuner().ChannelRange(), (TunerChannelRange{0, 0}));
    EXPECT_EQ(capture.TVTuner().AvailableModes(), 0u);
    EXPECT_EQ(capture.TVTuner().VideoFrequency(), kFrequencyNotReported);
    EXPECT_EQ(capture.TVTuner().AudioFrequency(), kFrequencyNotReported);
  }
}

TEST_F(CaptureInputs, TunerValuesAreStoredUntilUseCurrentIsOffThenGoToTheDevice) {
  // The fake tuner offers TV and FM radio. With use-current on, setting FM radio is only stored,
  // so the mode read back further down is still the device's own, TV.
  tuner->modes = ModeBit(tvmTV) | ModeBit(tvmFMRadio);
  Name(kCard, QStringLiteral("None"));
  TVLDSTVTuner& tv = capture.TVTuner();
  // The format is set while the component is closed and the other values after the open. With
  // use-current still on, none of them reach the device.
  tv.SetFormat(tvfPAL_M);
  capture.Open();
  tv.SetMode(tvmFMRadio);
  tv.SetInputType(tviAntenna);
  tv.SetChannel(7);
  EXPECT_TRUE(tuner->writes.isEmpty()) << "the device keeps its own: " << tuner->writes.join(", ").toStdString();
  EXPECT_EQ(tv.Mode(), tvmTV) << "reading gives the device's value";

  // Once use-current is off, a set on the open component goes straight to the device.
  tv.SetUseCurrent(false);
  tv.SetChannel(9);
  EXPECT_EQ(tuner->writes, QStringList{QStringLiteral("channel 9")}) << "a write goes at once";

  tuner->writes.clear();
  capture.Close();
  capture.Open();
  // Each reopen writes every stored value, in this order: format, mode, input type, and the
  // channel last.
  EXPECT_EQ(tuner->writes, (QStringList{QStringLiteral("format 3"), QStringLiteral("mode 2"),
                                        QStringLiteral("input type 2"), QStringLiteral("channel 9")}))
      << "an open puts every stored value on the device, the channel last";
}

// The stored mode and channel are set while the component is closed. The open must still succeed
// and leave no writes on the device. Setting the same mode on the open device raises.
TEST_F(CaptureInputs, AStoredValueTheDeviceRefusesDoesNotStopTheOpen) {
  Name(kCard, QStringLiteral("None"));
  TVLDSTVTuner& tv = capture.TVTuner();
  tv.SetMode(tvmSatellite);
  tv.SetUseCurrent(false);
  tv.SetChannel(500);  // stored: the component is closed
  capture.Open();
  EXPECT_TRUE(capture.IsOpen());
  EXPECT_TRUE(tuner->writes.isEmpty());
  EXPECT_THROW(tv.SetMode(tvmSatellite), EMediaError) << "a write on the open device raises";
}

// The sound comes from a real sound server; only the camera stands in.
TEST(CaptureSound, TheSoundServersDeviceIsListedOpenedAndPreviewed) {
  // The sound server runs for this test only; its monitor source is the audio device that the
  // capture must list, open and preview.
  PrivateSoundServer server;
  ASSERT_TRUE(server.Running());
  auto hardware = std::make_shared<FakeVideoWithSystemSound>();
  hardware->AddVideoDevice({QStringLiteral("Fake Camera")});
  SetCaptureHardware(hardware);
  {
    TVLDSCapture capture;
    AudioProbe sound;
    sound.pin.Link(capture.AudioOutputPin());
    const QString monitor = QString::fromLatin1(PrivateSoundServer::kMonitorName);
    // The monitor must appear in the capture's audio device list before it can be named.
    ASSERT_TRUE(capture.AudioCaptureDevice().DeviceNames().contains(monitor));
    capture.VideoCaptureDevice().SetDeviceName(QStringLiteral("Fake Camera"));
    capture.AudioCaptureDevice().SetDeviceName(monitor);
    EXPECT_EQ(capture.AudioCaptureDevice().DeviceName(), monitor);
    capture.Open();
    ASSERT_TRUE(capture.IsOpen());
    // An audio device from the sound server offers no selectable inputs.
    EXPECT_EQ(capture.AudioSources().Count(), 0);
    capture.Start();
    EXPECT_TRUE(WaitFor([&] { return sound.Count() >= 5; }));
    capture.Close();
  }
  SetCaptureHardware(nullptr);
}

// "Share Video Device" is the capture card's own sound: the sound server's
// source on the card's USB device. A fake card stands in for the card's
// video node; a card that has no sound of its own opens without sound.
TEST(CaptureSound, TheCardsOwnSoundIsTheServersSourceOnTheSameDevice) {
  // The server gets one USB source, whose device path lies under usb1/1-2 on the same controller
  // as the grabber's video node.
  PrivateSoundServer server({}, {{QStringLiteral("alsa_input.usb-Fake_Grabber-02.analog-stereo"),
                                  QStringLiteral("USB Grabber Analog Stereo"),
                                  QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.2/sound/card1"),
                                  QStringLiteral("pci-0000:00:14.0-usb-0:2:1.2"), QStringLiteral("usb")}});
  ASSERT_TRUE(server.Running());
  auto hardware = std::make_shared<FakeVideoWithSystemSound>();
  FakeCaptureHardware::VideoDevice grabber{QStringLiteral("Fake USB Grabber")};
  // The grabber's node lies under the usb1/1-2 device, as the server source does; the webcam's
  // lies under 1-3.
  grabber.sysfsPath = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0");
  FakeCaptureHardware::VideoDevice webcam{QStringLiteral("Fake Webcam On Another Port")};
  webcam.sysfsPath = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/video4linux/video1");
  hardware->AddVideoDevice(grabber);
  hardware->AddVideoDevice(webcam);
  SetCaptureHardware(hardware);
  {
    TVLDSCapture capture;
    AudioProbe sound;
    sound.pin.Link(capture.AudioOutputPin());
    capture.VideoCaptureDevice().SetDeviceName(grabber.name);
    capture.AudioCaptureDevice().SetDeviceName(QStringLiteral("Share Video Device"));
    capture.Open();
    ASSERT_TRUE(capture.IsOpen());
    capture.Start();
    EXPECT_TRUE(WaitFor([&] { return sound.Count() >= 5; }));
    capture.Close();

    // No shared source is expected for the webcam on the other port. Even so, opening it with
    // "Share Video Device" is expected to succeed, without sound.
    EXPECT_EQ(hardware->MakeSharedAudioSource(webcam.name), nullptr);
    capture.VideoCaptureDevice().SetDeviceName(webcam.name);
    capture.Open();
    EXPECT_TRUE(capture.IsOpen()) << "the pictures come without sound";
    capture.Close();
  }
  SetCaptureHardware(nullptr);
}

}  // namespace
}  // namespace vc::test
