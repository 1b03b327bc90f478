/*
 * Checks the device encoder documents byte for byte against hand-written golden files. The fixture
 * holds station values, device values and a fake tuner, and Build hands all three to one builder,
 * the 109 profile by default. Each test changes some fields, derives its expected text by
 * replacing the matching attribute in a golden document, and compares the whole output. The cases
 * cover each profile, blank devices and a missing tuner, near-miss blank captions, negative tuner
 * numbers, empty station fields and a redirected publishing host.
 */
#include <gtest/gtest.h>

#include "console/DeviceConfigDocument.h"
#include "console/PublishingHost.h"
#include "EncoderDocumentInputsForTest.h"

using namespace vc::console;
using namespace vc::test;

namespace {
using DeviceBuilder = vc::AnsiString (*)(const StationFields&, const DeviceSourceFields&, TunerPresence&);

struct DeviceDocumentTest : ::testing::Test {
  StationValues station;
  DeviceValues devices;
  // Each test gets a new fixture, so the tuner starts present with a zero query count.
  FakeTunerPresence tuner;
  std::string Build(DeviceBuilder build = BuildDeviceConfig109) { return build(station, devices, tuner); }
};
}  // namespace

TEST_F(DeviceDocumentTest, EachProfileGivesItsDocument) {
  // Each builder has its own golden file, which names the profile in the failure message.
  const struct { DeviceBuilder build; const char* golden; } cases[] = {
      {BuildDeviceConfig109, "device-109.xml"},
      {BuildDeviceConfig148, "device-148.xml"},
      {BuildDeviceConfig282, "device-282.xml"},
  };
  for (const auto& c : cases) EXPECT_EQ(Build(c.build), Golden(c.golden)) << c.golden;
}

TEST_F(DeviceDocumentTest, BlankDevicesAndMissingTunerLeaveTheirLinesOut) {
  // The asked counts show that the tuner is queried once when a video device is named, even with
  // blank audio. It is never queried when the video entry is the blank caption.
  const struct { const char* video; const char* audio; bool tuner; const char* golden; int tunerAsked; } cases[] = {
      {"Placa de Captura", "Microfone", false, "device-109-no-tuner.xml", 1},
      {"Em branco", "Microfone", true, "device-109-no-video.xml", 0},
      {"Placa de Captura", "Em branco", true, "device-109-no-audio.xml", 1},
      {"Em branco", "Em branco", true, "device-109-no-sources.xml", 0},
  };
  for (const auto& c : cases) {
    devices.videoDevice = QString::fromUtf8(c.video);
    devices.audioDevice = QString::fromUtf8(c.audio);
    // The fake is reset for every case so that asked counts only this build and present takes the
    // case's value.
    tuner = FakeTunerPresence{};
    tuner.present = c.tuner;
    EXPECT_EQ(Build(), Golden(c.golden)) << c.golden;
    EXPECT_EQ(tuner.asked, c.tunerAsked) << c.golden;
  }
}

TEST_F(DeviceDocumentTest, OnlyTheExactBlankCaptionCountsAsNoDevice) {
  // Lower case, a trailing space and another word all differ from the exact caption "Em branco".
  // Each is therefore written into InputSource as given instead of being dropped.
  for (const char* device : {"em branco", "Em branco ", "Blank"}) {
    devices.videoDevice = QString::fromUtf8(device);
    devices.audioDevice = QString::fromUtf8(device);
    // Both source attributes of the golden document get the odd caption, since video and audio
    // were both set to it.
    std::string expected = Replaced(Golden("device-109.xml"), R"(InputSource="Placa de Captura")",
                                    std::string(R"(InputSource=")") + device + '"');
    expected = Replaced(expected, R"(InputSource="Microfone")", std::string(R"(InputSource=")") + device + '"');
    EXPECT_EQ(Build(), expected) << device;
  }
}

TEST_F(DeviceDocumentTest, NegativeTunerValuesKeepTheirSign) {
  devices.canal = -3;
  devices.tipoEntrada = -1;
  // A channel of -3 and an input type of -1 take the places of the default 7 and 1 in the UserData
  // values.
  std::string expected = Replaced(Golden("device-109.xml"), R"("TunerChannel" Value="7")", R"("TunerChannel" Value="-3")");
  expected = Replaced(expected, R"("TunerTVType" Value="1")", R"("TunerTVType" Value="-1")");
  EXPECT_EQ(Build(), expected);
}

TEST_F(DeviceDocumentTest, EmptyFieldsGiveEmptyValues) {
  station.nome.clear();
  station.usuario.clear();
  // Clearing nome empties the group's Name, and clearing usuario empties the PublishingPoint.
  std::string expected = Replaced(Golden("device-109.xml"), R"(Name="Radio Exemplo")", R"(Name="")");
  expected = Replaced(expected, R"(PublishingPoint="radioexemplo")", R"(PublishingPoint="")");
  EXPECT_EQ(Build(), expected);
}

TEST_F(DeviceDocumentTest, TestsCanRedirectThePublishingHost) {
  OverridePublishingHost(QStringLiteral("127.0.0.1"));
  const std::string redirected = Build();
  // The override is cleared before any check so it cannot reach later tests. The last comparison
  // shows that an empty host brings back the golden server.
  OverridePublishingHost(QString());
  EXPECT_EQ(redirected, Replaced(Golden("device-109.xml"), R"(PublishServer="live.vistacast.net")",
                                 R"(PublishServer="127.0.0.1")"));
  EXPECT_EQ(Build(), Golden("device-109.xml"));
}
