/*
 * Runs the capture component over fake hardware with three devices: a camera that has sound, a
 * silent camera and a microphone. It checks which device names are kept and what the device lists
 * contain. It also checks that a missing device leaves the component closed and makes Start raise.
 * Pictures and sound must reach the linked probes only between Start and Stop. The fixture
 * installs the fake hardware globally and links the video and audio probes to the output pins
 * before each test, and TearDown removes the hardware.
 */
#include "platform/media/TVLDSCapture.h"

#include <gtest/gtest.h>

#include <memory>

#include "Colors.h"
#include "PinProbe.h"
#include "platform/gst/MediaError.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"

using vc::platform::EMediaError;
using vc::platform::TVLDSCapture;
using vc::test::AudioProbe;
using vc::test::FakeCaptureHardware;
using vc::test::VideoProbe;
using vc::test::WaitFor;

namespace {

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    hardware = std::make_shared<FakeCaptureHardware>();
    // The colour is what this camera's pictures show, which the delivery tests check; the flag
    // marks whether the camera also carries sound, which the shared-sound test relies on.
    hardware->AddVideoDevice({QStringLiteral("Fake Camera"), QStringLiteral("red"), true});
    hardware->AddVideoDevice({QStringLiteral("Fake Silent Camera"), QStringLiteral("blue"), false});
    hardware->AddAudioDevice(QStringLiteral("Fake Microphone"));
    vc::platform::SetCaptureHardware(hardware);
    video.pin.Link(capture.OutputPin());
    audio.pin.Link(capture.AudioOutputPin());
  }
  void TearDown() override { vc::platform::SetCaptureHardware(nullptr); }

  void Name(const QString& videoDevice, const QString& audioDevice) {
    capture.VideoCaptureDevice().SetDeviceName(videoDevice);
    capture.AudioCaptureDevice().SetDeviceName(audioDevice);
  }

  std::shared_ptr<FakeCaptureHardware> hardware;
  TVLDSCapture capture;
  VideoProbe video;
  AudioProbe audio;
};

TEST_F(Capture, ADeviceNameStaysOnlyWhenItMeansSomething) {
  struct Case {
    const char* assigned;
    const char* video;  // what the video side reads back
    const char* audio;  // and the audio side
  };
  // Each name is assigned to both sides after other names were set first, so a rejected name must
  // read back as "None" and not as the earlier value. "Default" keeps the letter case it was
  // given, and "share video device" is kept only on the audio side.
  const Case cases[] = {
      {"Fake Camera", "Fake Camera", "None"},  // exact names of installed devices only
      {"Fake Microphone", "None", "Fake Microphone"},
      {"fake camera", "None", "None"},  // letter case counts
      {"Em branco", "None", "None"},    // the blank entry
      {"", "None", "None"},
      {"nOnE", "None", "None"},
      {"Default", "Default", "Default"},
      {"DEFAULT", "DEFAULT", "DEFAULT"},
      {"share video device", "None", "share video device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assigned);
    Name(QStringLiteral("Fake Silent Camera"), QStringLiteral("Default"));  // something else first
    Name(QString::fromUtf8(c.assigned), QString::fromUtf8(c.assigned));
    EXPECT_EQ(capture.VideoCaptureDevice().DeviceName(), QString::fromUtf8(c.video));
    EXPECT_EQ(capture.AudioCaptureDevice().DeviceName(), QString::fromUtf8(c.audio));
  }
}

TEST_F(Capture, TheDeviceListsNameTheInstalledDevices) {
  // "Share Video Device" is listed only on the audio side, after the installed microphones.
  EXPECT_EQ(capture.VideoCaptureDevice().DeviceNames(),
            (QStringList{QStringLiteral("Fake Camera"), QStringLiteral("Fake Silent Camera")}));
  EXPECT_EQ(capture.AudioCaptureDevice().DeviceNames(),
            (QStringList{QStringLiteral("Fake Microphone"), QStringLiteral("Share Video Device")}));
}

// The component stays closed without an error; the broadcast's start learns why.
TEST_F(Capture, ADeviceThatVanishedBeforeTheOpenLeavesItClosedAndStartSaysWhy) {
  for (const QString& vanished : {QStringLiteral("Fake Camera"), QStringLiteral("Fake Microphone")}) {
    SCOPED_TRACE(vanished.toStdString());
    // SetUp runs again for each case, so the device removed in the previous round is present again
    // in new fake hardware.
    SetUp();
    Name(QStringLiteral("Fake Camera"), QStringLiteral("Fake Microphone"));
    hardware->RemoveDevice(vanished);
    EXPECT_NO_THROW(capture.Open());
    EXPECT_FALSE(capture.IsOpen());
    try {
      capture.Start();
      ADD_FAILURE() << "no error raised";
    } catch (const EMediaError& error) {
      EXPECT_TRUE(error.Message().contains(vanished)) << error.what();
    }
    capture.Close();
    // After Close, Start no longer raises the failure stored by the open.
    EXPECT_NO_THROW(capture.Start()) << "a close forgets the failure";
  }
}

TEST_F(Capture, TheMachinesOwnDevicesDoNotHaveAnUnknownName) {
  // Without the fake, the machine's own devices are used; these names are expected to be absent
  // there, so both sides read "None" and the open fails.
  vc::platform::SetCaptureHardware(nullptr);
  Name(QStringLiteral("No Such Camera 4711"), QStringLiteral("No Such Microphone 4711"));
  EXPECT_EQ(capture.VideoCaptureDevice().DeviceName(), QStringLiteral("None"));
  EXPECT_EQ(capture.AudioCaptureDevice().DeviceName(), QStringLiteral("None"));
  capture.Open();
  EXPECT_FALSE(capture.IsOpen());
}

TEST_F(Capture, NoVideoDeviceLeavesItClosedAndStartDoesNothing) {
  // "None" in any letter case and the empty name all mean no video device.
  for (const QString& none : {QStringLiteral("None"), QStringLiteral("none"), QString()}) {
    Name(none, QStringLiteral("Fake Microphone"));
    capture.Open();
    capture.Start();
    EXPECT_FALSE(capture.IsOpen());
    EXPECT_FALSE(capture.IsCapturing());
  }
}

TEST_F(Capture, DeliversPicturesAndSoundOnlyWhileStarted) {
  Name(QStringLiteral("Fake Camera"), QStringLiteral("Fake Microphone"));
  capture.Open();
  ASSERT_TRUE(capture.IsOpen());
  // Running the event loop after an Open without Start must produce no pictures.
  vc::test::RunEventLoopFor(300);
  EXPECT_EQ(video.Count(), 0);

  capture.Start();
  ASSERT_TRUE(WaitFor([&] { return video.Count() >= 2 && audio.Count() >= 2; }));
  EXPECT_EQ(video.Last().size(), QSize(FakeCaptureHardware::kWidth, FakeCaptureHardware::kHeight));
  EXPECT_TRUE(vc::test::IsNear(video.Last().pixel(10, 10), Qt::red));

  capture.Stop();
  const int picturesAtStop = video.Count();
  vc::test::RunEventLoopFor(300);
  EXPECT_EQ(video.Count(), picturesAtStop);
  EXPECT_TRUE(capture.IsOpen());

  capture.Start();  // a stopped capture starts again
  ASSERT_TRUE(WaitFor([&] { return video.Count() > picturesAtStop; }));
  capture.Stop();
  capture.Close();
  EXPECT_FALSE(capture.IsOpen());
}

TEST_F(Capture, SharedSoundComesFromTheVideoDeviceWhenItHasAny) {
  struct Case {
    QString videoDevice;
    bool hasSound;
  };
  for (const Case& c : {Case{QStringLiteral("Fake Camera"), true}, Case{QStringLiteral("Fake Silent Camera"), false}}) {
    SCOPED_TRACE(c.videoDevice.toStdString());
    const int soundBefore = audio.Count();
    Name(c.videoDevice, QStringLiteral("share video device"));
    capture.Open();
    capture.Start();
    const int picturesAtStart = video.Count();
    // Waiting for five more pictures gives the shared sound time to arrive; a rise in the sound
    // count is then expected exactly when the camera carries sound.
    ASSERT_TRUE(WaitFor([&] { return video.Count() >= picturesAtStart + 5; }));
    EXPECT_EQ(audio.Count() > soundBefore, c.hasSound);
    capture.Close();
  }
}

TEST_F(Capture, DefaultOpensTheFirstDevices) {
  // The lower-case "default" is accepted on the audio side too; the first installed camera is the
  // red one.
  Name(QStringLiteral("Default"), QStringLiteral("default"));
  capture.Open();
  capture.Start();
  ASSERT_TRUE(WaitFor([&] { return video.Count() > 0 && audio.Count() > 0; }));
  EXPECT_TRUE(vc::test::IsNear(video.Last().pixel(0, 0), Qt::red));
}

TEST_F(Capture, DestroyingARunningCaptureUnlinksItsPins) {
  auto running = std::make_unique<TVLDSCapture>();
  running->VideoCaptureDevice().SetDeviceName(QStringLiteral("Fake Camera"));
  running->AudioCaptureDevice().SetDeviceName(QStringLiteral("Fake Microphone"));
  VideoProbe pictures;
  pictures.pin.Link(running->OutputPin());
  running->Open();
  running->Start();
  ASSERT_TRUE(WaitFor([&] { return pictures.Count() > 0; }));

  running.reset();

  // Destroying the source unlinks the sink, so the probe, which outlives the capture, no longer
  // refers to it.
  EXPECT_FALSE(pictures.pin.IsLinked());
}

}  // namespace
