// The machine's own devices, with a sound server of the test's own: the
// audio side is real; these machines have no video capture node.
#include "platform/capture/SystemCaptureHardware.h"

#include <gtest/gtest.h>

#include "platform/capture/PulseSourcePorts.h"
#include "platform/gst/MediaError.h"
#include "support/capture/PrivateSoundServer.h"

namespace vc::platform {
namespace {

using vc::test::PrivateSoundServer;

class SystemCaptureHardwareTest : public ::testing::Test {
 protected:
  PrivateSoundServer server;
  SystemCaptureHardware hardware;
  const QString monitor = QString::fromLatin1(PrivateSoundServer::kMonitorName);
};

TEST_F(SystemCaptureHardwareTest, TheSoundServersSourceIsListedAndOpens) {
  ASSERT_TRUE(server.Running());
  EXPECT_TRUE(hardware.AudioDeviceNames().contains(monitor)) << hardware.AudioDeviceNames().join(", ").toStdString();
  GstElement* source = hardware.MakeAudioSource(monitor);
  ASSERT_NE(source, nullptr);
  gst_object_unref(gst_object_ref_sink(source));

  // A null sink's monitor has no ports to choose.
  const std::unique_ptr<CaptureInputs> inputs = hardware.OpenAudioInputs(monitor);
  EXPECT_EQ(inputs->Count(), 0);
  EXPECT_THROW(inputs->SetEnabled(0, true), EMediaError);
}

TEST_F(SystemCaptureHardwareTest, AnUnknownDeviceHasNoInputsNorTuner) {
  const QString unknown = QStringLiteral("No Such Device 4711");
  EXPECT_FALSE(hardware.VideoDeviceNames().contains(unknown));
  EXPECT_EQ(hardware.MakeVideoSource(unknown), nullptr);
  EXPECT_EQ(hardware.OpenVideoInputs(unknown)->Count(), 0);
  EXPECT_EQ(hardware.OpenAudioInputs(unknown)->Count(), 0);
  EXPECT_EQ(hardware.OpenTuner(unknown), nullptr);
}

TEST_F(SystemCaptureHardwareTest, ASourceTheServerDoesNotHaveIsAnError) {
  ASSERT_TRUE(server.Running());
  EXPECT_THROW(PulseSourcePorts("no.such.source.4711"), EMediaError);
  EXPECT_NO_THROW(PulseSourcePorts("null.monitor"));
}

TEST(PulseSourcePorts, ASoundServerThatIsNotThereIsAnError) {
  const QByteArray previous = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:/nonexistent/vistacast-4711/native");
  EXPECT_THROW(PulseSourcePorts("null.monitor"), EMediaError);
  if (previous.isNull())
    qunsetenv("PULSE_SERVER");
  else
    qputenv("PULSE_SERVER", previous);
}

}  // namespace
}  // namespace vc::platform
