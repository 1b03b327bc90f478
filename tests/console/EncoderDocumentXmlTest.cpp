// Every document parses as XML whatever the inserted fields hold, and gives
// each inserted value back exactly.
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>

#include "console/DeviceConfigDocument.h"
#include "console/FileConfigDocument.h"
#include "console/PublishingHost.h"
#include "console/ScreenConfigDocument.h"
#include "EncoderDocumentInputsForTest.h"

using namespace vc::console;
using namespace vc::test;

namespace {

// Paths with backslashes, non-ASCII letters and each XML special character, plus a lone ampersand.
// Each must come back unchanged.
const QStringList kHostilePaths = {QStringLiteral(u"C:\\Vídeos\\a&b <c> \"d\" 'e'.wmv"),
                                   QStringLiteral(u"D:\\Ñ>.avi"), QStringLiteral("&")};

// The name and user mix quotes, an ampersand, angle brackets, an apostrophe and accented letters,
// so each attribute needs escaping.
struct HostileStation : StationValues {
  HostileStation() {
    nome = QStringLiteral(u"Rádio \"A&B\" <Ação> 'ü' ß");
    usuario = QStringLiteral(u"usuário&<>\"'");
  }
};

struct HostileDevices : DeviceValues {
  HostileDevices() {
    videoDevice = QStringLiteral(u"Câmera <1> & \"2\" 'x'");
    audioDevice = QStringLiteral(u"Micro é > 'fone' & \"x\"");
    // The negative channel must appear in the document as the text "-5".
    canal = -5;
  }
};

// pugixml converts Latin-1 input to UTF-8. Matching the UTF-8 form of a value proves its accented
// characters survived the single-byte document.
std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The document read as the single-byte text it is.
struct ParsedDocument {
  explicit ParsedDocument(const std::string& text) {
    // The parse result is kept so that a malformed document is reported with its error and byte
    // offset.
    result = xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_latin1);
  }
  pugi::xml_node Root() const { return xml.child("WMEncoder"); }
  pugi::xml_node Groups() const { return Root().child("SourceGroups"); }
  std::string Source(pugi::xml_node group, const char* type) const {
    return group.find_child_by_attribute("Source", "Type", type).attribute("InputSource").value();
  }
  pugi::xml_document xml;
  pugi::xml_parse_result result;
};

void ExpectFrameValues(const ParsedDocument& doc, const HostileStation& station) {
  ASSERT_TRUE(doc.result) << doc.result.description() << " at " << doc.result.offset;
  const pugi::xml_node broadcast = doc.Root().child("Broadcast");
  EXPECT_EQ(broadcast.attribute("PublishingPoint").value(), Utf8(station.usuario));
  EXPECT_EQ(broadcast.attribute("PublishServer").value(), Utf8(PublishingHost()));
  // The profile is embedded as text. After parsing, its contents must hold a literal "<profile".
  EXPECT_NE(std::string(doc.Root().child("WMEncoder_Profile").text().get()).find("<profile"), std::string::npos);
}

}  // namespace

TEST(EncoderDocumentXml, DeviceDocumentsGiveBackHostileValues) {
  const HostileStation station;
  const HostileDevices devices;
  // A new tuner per build, so each builder's query starts from the same state.
  for (auto build : {BuildDeviceConfig109, BuildDeviceConfig148, BuildDeviceConfig282}) {
    FakeTunerPresence tuner;
    const ParsedDocument doc(build(station, devices, tuner));
    ExpectFrameValues(doc, station);
    const pugi::xml_node group = doc.Groups().child("SourceGroup");
    EXPECT_EQ(group.attribute("Name").value(), Utf8(station.nome));
    EXPECT_EQ(doc.Source(group, "WMENC_VIDEO"), Utf8(devices.videoDevice));
    EXPECT_EQ(doc.Source(group, "WMENC_AUDIO"), Utf8(devices.audioDevice));
    // The channel is read from the first Source's UserData entry named TunerChannel.
    EXPECT_STREQ(group.child("Source").child("UserData").find_child_by_attribute("Name", "TunerChannel")
                     .attribute("Value").value(), "-5");
  }
}

TEST(EncoderDocumentXml, FileDocumentsGiveBackHostileValues) {
  const HostileStation station;
  for (auto build : {BuildFileConfig109, BuildFileConfig148, BuildFileConfig282}) {
    FileRows files(kHostilePaths);
    const ParsedDocument doc(build(station, files));
    ExpectFrameValues(doc, station);
    int row = 0;
    // Groups are named after the station plus a row number counting from 1. Both sources of each
    // group name that row's path.
    for (const pugi::xml_node group : doc.Groups().children("SourceGroup")) {
      ASSERT_LT(row, kHostilePaths.size());
      EXPECT_EQ(group.attribute("Name").value(), Utf8(station.nome + QString::number(row + 1)));
      EXPECT_EQ(doc.Source(group, "WMENC_VIDEO"), Utf8(kHostilePaths[row]));
      EXPECT_EQ(doc.Source(group, "WMENC_AUDIO"), Utf8(kHostilePaths[row]));
      ++row;
    }
    // The count check catches a missing or extra group.
    EXPECT_EQ(row, kHostilePaths.size());
  }
}

TEST(EncoderDocumentXml, ScreenDocumentsGiveBackHostileValues) {
  const HostileStation station;
  for (auto build : {BuildScreenConfig109, BuildScreenConfig148, BuildScreenConfig282}) {
    const ParsedDocument doc(build(station));
    ExpectFrameValues(doc, station);
    const pugi::xml_node group = doc.Groups().child("SourceGroup");
    EXPECT_EQ(group.attribute("Name").value(), Utf8(station.nome));
    // The screen document always takes its audio from the default device, whatever the station
    // holds.
    EXPECT_EQ(doc.Source(group, "WMENC_AUDIO"), "Default_Audio_Device");
  }
}
