// The machine's own devices, with a sound server of the test's own: the
// audio side is real; these machines have no video capture node.
#include "platform/capture/SystemCaptureHardware.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "platform/capture/PulseSourcePorts.h"
#include "platform/gst/MediaError.h"
#include "support/capture/PrivateSoundServer.h"

namespace vc::platform {
namespace {

using vc::test::PrivateSoundServer;

// Points the process at another sound server address while it lives.
class SoundServerAddress {
 public:
  explicit SoundServerAddress(const QByteArray& address) : previous_(qgetenv("PULSE_SERVER")) {
    qputenv("PULSE_SERVER", address);
  }
  ~SoundServerAddress() {
    if (previous_.isNull())
      qunsetenv("PULSE_SERVER");
    else
      qputenv("PULSE_SERVER", previous_);
  }

 private:
  QByteArray previous_;
};

// A socket that takes connections and never says a word.
class SilentServer {
 public:
  SilentServer() : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = folder_.filePath(QStringLiteral("native")).toLocal8Bit();
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    listening_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 4) == 0;
    address_ = "unix:" + path;
  }
  ~SilentServer() { close(fd_); }
  bool Listening() const { return listening_; }
  const QByteArray& Address() const { return address_; }

 private:
  QTemporaryDir folder_;
  int fd_;
  bool listening_ = false;
  QByteArray address_;
};

QString DeviceOf(GstElement* source) {
  gchar* device = nullptr;
  g_object_get(source, "device", &device, nullptr);
  const QString text = QString::fromUtf8(device);
  g_free(device);
  gst_object_unref(gst_object_ref_sink(source));
  return text;
}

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

// The order and names GStreamer's device monitor gave for the same server:
// the newest source first, each by its description.
TEST(SystemSoundSources, AreListedNewestFirstAndDefaultIsTheServersDefaultSource) {
  PrivateSoundServer server({QStringLiteral("Alpha"), QStringLiteral("Beta")});
  ASSERT_TRUE(server.Running());
  const SystemCaptureHardware hardware;
  EXPECT_EQ(hardware.AudioDeviceNames(),
            (QStringList{"Monitor of Beta", "Monitor of Alpha", PrivateSoundServer::kMonitorName}));
  const struct {
    const char* name;
    const char* device;
  } cases[] = {{"Monitor of Alpha", "sink1.monitor"},
               {PrivateSoundServer::kMonitorName, "null.monitor"},
               {"Default", "null.monitor"},  // the server's default, though listed last
               {"DEFAULT", "null.monitor"}};
  for (const auto& c : cases) {
    GstElement* source = hardware.MakeAudioSource(QString::fromUtf8(c.name));
    ASSERT_NE(source, nullptr) << c.name;
    EXPECT_EQ(DeviceOf(source), QString::fromUtf8(c.device)) << c.name;
  }
}

// A card's own sound is the server's capture source on the card's USB device
// or PCI card; the sources are published as the server publishes the cards it
// finds through udev.
TEST(SystemSoundSources, ACardsOwnSoundIsTheSourceOnTheSameDevice) {
  using Card = PrivateSoundServer::CardSource;
  PrivateSoundServer server(
      {}, {Card{"alsa_input.pci-0000_00_1f.3.analog-stereo", "Built-in Audio Analog Stereo",
                "/devices/pci0000:00/0000:00:1f.3/sound/card0", "pci-0000:00:1f.3", "pci"},
           Card{"alsa_input.usb-Fake_Grabber-02.analog-stereo", "USB Grabber Analog Stereo",
                "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.2/sound/card1", "pci-0000:00:14.0-usb-0:2:1.2", "usb"},
           Card{"alsa_input.pci-0000_04_00.1.analog-stereo", "TV Card Audio Analog Stereo",
                "/devices/pci0000:00/0000:00:1c.3/0000:04:00.1/sound/card2", "pci-0000:04:00.1", "pci"}});
  ASSERT_TRUE(server.Running());
  const SystemCaptureHardware hardware;
  const struct {
    const char* card;
    const char* source;  // none: null
  } cases[] = {
      {"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0",
       "alsa_input.usb-Fake_Grabber-02.analog-stereo"},
      {"/sys/devices/pci0000:00/0000:00:1c.3/0000:04:00.0/video4linux/video1",
       "alsa_input.pci-0000_04_00.1.analog-stereo"},
      {"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/video4linux/video2", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    GstElement* source = hardware.MakeSoundSourceOf(QString::fromLatin1(c.card));
    if (c.source == nullptr) {
      EXPECT_EQ(source, nullptr) << c.card;
      continue;
    }
    ASSERT_NE(source, nullptr) << c.card;
    EXPECT_EQ(DeviceOf(source), QString::fromLatin1(c.source)) << c.card;
  }
}

// Without a sound server that answers, there is no audio device, and asking
// neither starts a server nor waits for long.
TEST(SystemSoundSources, NoneWithoutAServerThatAnswers) {
  SilentServer silent;
  ASSERT_TRUE(silent.Listening());
  for (const QByteArray& address : {QByteArray("unix:/nonexistent/vistacast-4711/native"), silent.Address()}) {
    const SoundServerAddress pointed(address);
    const SystemCaptureHardware hardware;
    EXPECT_TRUE(hardware.AudioDeviceNames().isEmpty()) << address.constData();
    EXPECT_EQ(hardware.MakeAudioSource(QStringLiteral("Default")), nullptr) << address.constData();
    EXPECT_EQ(hardware.OpenAudioInputs(QStringLiteral("Default"))->Count(), 0) << address.constData();
    EXPECT_THROW(PulseSourcePorts("null.monitor"), EMediaError) << address.constData();
  }
}

}  // namespace
}  // namespace vc::platform
