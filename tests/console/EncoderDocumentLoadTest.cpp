// The documents that the console builds are ones the encoder can stream.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "console/DeviceConfigDocument.h"
#include "console/EncoderDocumentInputsForTest.h"
#include "console/FileConfigDocument.h"
#include "console/PublishingHost.h"
#include "console/ScreenConfigDocument.h"
#include "platform/encoder/CoWMEncoder.h"
#include "platform/encoder/EncoderConfigReader.h"
#include "platform/encoder/EncoderDocuments.h"
#include "platform/encoder/TestPushServer.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"

namespace vc::console {
namespace {

// Every test publishes to the loopback host. The override and any installed capture hardware are
// cleared afterwards, so they do not carry over.
class EncoderDocumentLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { OverridePublishingHost(QStringLiteral("127.0.0.1")); }
  void TearDown() override {
    OverridePublishingHost({});
    platform::SetCaptureHardware(nullptr);
  }
  // save writes the document as radio.xml in the temporary folder and returns its path. mediaFile
  // writes a small placeholder media file there.
  std::string save(const AnsiString& text) { return test::WriteFile(folder_.path().toStdString(), "radio.xml", text); }
  std::string mediaFile(const char* name) { return test::WriteFile(folder_.path().toStdString(), name, "media"); }

  // The folder and everything written into it are removed when the fixture is destroyed.
  QTemporaryDir folder_;
  test::StationValues station;
  test::DeviceValues devices;
  test::FakeTunerPresence tuner;
};

TEST_F(EncoderDocumentLoadTest, EveryBuiltDocumentLoads) {
  // Both paths point at files that exist, so the file documents name real media.
  test::FileRows files({QString::fromStdString(mediaFile("a.ogg")), QString::fromStdString(mediaFile("b.ogg"))});
  struct Size {
    int width, height;
  };
  // These are the frame sizes each profile's document must declare: 240 by 180 for the first
  // profile and 320 by 240 for the other two.
  const Size sizes[] = {{240, 180}, {320, 240}, {320, 240}};
  // Rows are the three profiles; columns are the device, file and screen builders, matching
  // videoSchemes.
  const std::function<AnsiString()> builders[3][3] = {
      {[&] { return BuildDeviceConfig109(station, devices, tuner); }, [&] { return BuildFileConfig109(station, files); },
       [&] { return BuildScreenConfig109(station); }},
      {[&] { return BuildDeviceConfig148(station, devices, tuner); }, [&] { return BuildFileConfig148(station, files); },
       [&] { return BuildScreenConfig148(station); }},
      {[&] { return BuildDeviceConfig282(station, devices, tuner); }, [&] { return BuildFileConfig282(station, files); },
       [&] { return BuildScreenConfig282(station); }},
  };
  const platform::SourceScheme videoSchemes[] = {platform::SourceScheme::Device, platform::SourceScheme::File,
                                                 platform::SourceScheme::ScreenCapture};
  for (int profile = 0; profile < 3; ++profile) {
    for (int kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(testing::Message() << "profile " << profile << ", kind " << kind);
      std::string path = save(builders[profile][kind]());
      platform::EncoderConfig config = platform::ReadEncoderConfig(path);
      EXPECT_EQ(config.profile.width, sizes[profile].width);
      EXPECT_EQ(config.profile.height, sizes[profile].height);
      // The file document has one source group per file row, two here. The device and screen
      // documents have a single group.
      EXPECT_EQ(config.groups.size(), kind == 1 ? 2u : 1u);
      EXPECT_EQ(config.groups[0].video->scheme, videoSchemes[kind]);
      // The server comes from the override set in SetUp, the publishing point from usuario, and
      // the port is fixed at 81.
      EXPECT_EQ(config.target.server, "127.0.0.1");
      EXPECT_EQ(config.target.publishingPoint, "radioexemplo");
      EXPECT_EQ(config.target.port, 81);
      // A real encoder must also accept the saved document.
      EXPECT_NO_THROW(platform::CoWMEncoder::Create()->Load(QString::fromStdString(path)));
    }
  }
}

TEST_F(EncoderDocumentLoadTest, ABuiltDeviceDocumentIsStreamed) {
  // A studio with a camera and microphone stands in for the capture devices. The tuner is reported
  // absent.
  platform::SetCaptureHardware(test::FakeCaptureHardware::Studio());
  devices.videoDevice = QString::fromLatin1(test::FakeCaptureHardware::kCamera);
  devices.audioDevice = QString::fromLatin1(test::FakeCaptureHardware::kMicrophone);
  tuner.present = false;
  test::TestPushServer server;
  // The document names port 81; the test server listens elsewhere.
  std::string text = test::Replaced(BuildDeviceConfig148(station, devices, tuner), "PublishPort=\"81\"",
                                    "PublishPort=\"" + std::to_string(server.port()) + "\"");
  auto encoder = platform::CoWMEncoder::Create();
  encoder->Load(QString::fromStdString(save(text)));
  encoder->Start();
  // The encoder is polled until it reports running or the wait's limit passes.
  test::WaitFor([&] { return encoder->RunState() == platform::kEncoderRunning; }, 5000);
  EXPECT_EQ(encoder->RunState(), platform::kEncoderRunning);
  // The first request the server sees is the push setup for the station's publishing point.
  EXPECT_EQ(server.received().requests.at(0), "POST /radioexemplo application/x-wms-pushsetup");
}

}  // namespace
}  // namespace vc::console
