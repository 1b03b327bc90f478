/*
 * Runs the audio output against fake capture hardware with two started captures. The first test
 * checks that an output is chosen only when the first sound arrives. It also checks that the
 * output follows a relink from one capture's audio pin to the other, and that destroying the
 * linked source unlinks it. A second test destroys the output while its source keeps running. It
 * then checks that another sink on the same source still receives sound. Each test installs the
 * fake hardware globally and clears it at the end.
 */
#include "platform/media/TALAudioOut.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "PinProbe.h"
#include "platform/media/TVLDSCapture.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"

using vc::platform::TALAudioOut;
using vc::platform::TVLDSCapture;
using vc::test::AudioProbe;
using vc::test::FakeCaptureHardware;
using vc::test::WaitFor;

namespace {

// Builds, opens and starts a capture on the named fake camera with the fake microphone; the fake
// hardware must already be installed.
std::unique_ptr<TVLDSCapture> StartedCapture(const char* videoDevice) {
  auto capture = std::make_unique<TVLDSCapture>();
  capture->VideoCaptureDevice().SetDeviceName(QString::fromLatin1(videoDevice));
  capture->AudioCaptureDevice().SetDeviceName(QStringLiteral("Fake Microphone"));
  capture->Open();
  capture->Start();
  return capture;
}

// These machines have no sound device and no sound server: the output must
// take sound, relink and go away without trouble all the same.
TEST(AudioOut, PlaysWhateverIsLinkedWithOrWithoutAnOutputDevice) {
  auto hardware = std::make_shared<FakeCaptureHardware>();
  hardware->AddVideoDevice({QStringLiteral("Camera A")});
  hardware->AddVideoDevice({QStringLiteral("Camera B")});
  hardware->AddAudioDevice(QStringLiteral("Fake Microphone"));
  vc::platform::SetCaptureHardware(hardware);
  auto first = StartedCapture("Camera A");
  auto second = StartedCapture("Camera B");
  AudioProbe heard;
  // This probe on the second capture's audio pin shows whether sound keeps flowing from that
  // source once the output relinks to it.
  heard.pin.Link(second->AudioOutputPin());

  auto out = std::make_unique<TALAudioOut>();
  EXPECT_TRUE(out->OutputName().isEmpty()) << "the output starts with the first sound, not before";
  out->InputPin().Link(first->AudioOutputPin());
  ASSERT_TRUE(WaitFor([&] { return !out->OutputName().isEmpty(); }));
  std::cout << "audio output: " << out->OutputName().toStdString()
            << (out->HasOutputDevice() ? "" : " (no output device)") << '\n';
  // An output named "fakesink" is taken to mean that no real device was found, so the two reports
  // must agree.
  EXPECT_EQ(out->HasOutputDevice(), out->OutputName() != QLatin1String("fakesink"));
  vc::test::RunEventLoopFor(300);
  out->InputPin().Link(second->AudioOutputPin());
  // The count is taken at the relink; more than three further packets show that the second source
  // keeps delivering while it also feeds the output.
  const int heardAtRelink = heard.Count();
  ASSERT_TRUE(WaitFor([&] { return heard.Count() > heardAtRelink + 3; }));
  // A sink has one source, so linking the output's pin to the second capture detaches it from the
  // first.
  EXPECT_FALSE(first->AudioOutputPin().IsLinked());

  first.reset();  // its pin was unlinked before; the output goes on
  second.reset();  // a source going away while linked unlinks the output
  EXPECT_FALSE(out->InputPin().IsLinked());
  out.reset();
  vc::platform::SetCaptureHardware(nullptr);
}

TEST(AudioOut, GoesAwayWhileItsSourceRuns) {
  auto hardware = std::make_shared<FakeCaptureHardware>();
  hardware->AddVideoDevice({QStringLiteral("Camera")});
  hardware->AddAudioDevice(QStringLiteral("Fake Microphone"));
  vc::platform::SetCaptureHardware(hardware);
  auto capture = StartedCapture("Camera");
  AudioProbe heard;
  heard.pin.Link(capture->AudioOutputPin());
  {
    TALAudioOut out;
    out.InputPin().Link(capture->AudioOutputPin());
    ASSERT_TRUE(WaitFor([&] { return heard.Count() > 3; }));
  }
  const int heardAfter = heard.Count();
  // Sound still reaching the other probe after the output is gone shows that its destruction did
  // not stop the shared source.
  EXPECT_TRUE(WaitFor([&] { return heard.Count() > heardAfter; }));
  vc::platform::SetCaptureHardware(nullptr);
}

}  // namespace
