// A broadcast from capture devices loaded in the settings panel: the device
// document carries the tuner's lines when the card has a tuner, and devices
// that cannot be used any more fail the start with the reason.
#include <QFile>


#include "BroadcastFixture.h"
#include "support/capture/FakeCaptureHardware.h"

namespace vc::test {
namespace {

using namespace vc::platform;

const QString kCard = QString::fromLatin1(FakeCaptureHardware::kTvCard);
const QString kWebcam = QString::fromLatin1(FakeCaptureHardware::kWebcam);
const QString kMicrophone = QString::fromLatin1(FakeCaptureHardware::kTvMicrophone);

class DeviceBroadcastTest : public BroadcastTest {
 protected:
  void SetUp() override {
    SetCaptureHardware(hardware);
    BroadcastTest::SetUp();
  }
  void TearDown() override {
    BroadcastTest::TearDown();
    SetCaptureHardware(nullptr);
  }

  // The devices chosen and loaded in the settings panel, and saved as the source.
  void LoadDevices(const QString& video, const QString& audio) {
    form->ComboBoxVideoDevice->Properties()->Items()->Add(video);
    form->ComboBoxAudioDevice->Properties()->Items()->Add(audio);
    form->ComboBoxVideoDevice->SetText(video);
    form->ComboBoxAudioDevice->SetText(audio);
    form->BCarregar->Click();
    form->sTipoEntradaDados = QStringLiteral("D");
    form->sVideoDevice = video;
    form->sAudioDevice = audio;
  }
  QString Document() const {
    QFile file(DocumentPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  std::shared_ptr<FakeCaptureHardware> hardware = FakeCaptureHardware::MakeTvStudio().hardware;
};

TEST_F(DeviceBroadcastTest, TheDocumentCarriesTheTunerLinesOfACardWithATuner) {
  struct Case {
    QString video;
    bool tunerLines;
  };
  for (const Case& c : {Case{kCard, true}, Case{kWebcam, false}}) {
    SCOPED_TRACE(c.video.toStdString());
    LoadDevices(c.video, kMicrophone);
    form->iCanal = 7;
    form->iTipoEntrada = 1;
    form->PlayerCapturaVideo->Close();  // as the settings panel leaves it when hidden

    form->BAtivarClick(form);
    ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].Text.toStdString();
    EXPECT_TRUE(form->PlayerCapturaVideo->IsCapturing()) << "the local source runs";
    const QString document = Document();
    EXPECT_EQ(document.contains(QStringLiteral(R"(<WMENC_SHORT Name="TunerChannel" Value="7"/>)")), c.tunerLines);
    EXPECT_EQ(document.contains(QStringLiteral(R"(<WMENC_SHORT Name="TunerTVType" Value="1"/>)")), c.tunerLines);
    EXPECT_TRUE(document.contains(c.video));

    form->BDesativarClick(form);
    EXPECT_FALSE(form->PlayerCapturaVideo->IsOpen());
  }
}

TEST_F(DeviceBroadcastTest, ADeviceUnpluggedAfterTheLoadFailsTheStartWithItsName) {
  LoadDevices(kWebcam, kMicrophone);
  form->PlayerCapturaVideo->Close();
  hardware->RemoveDevice(kWebcam);

  form->BAtivarClick(form);

  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(boxes.boxes[0].Text.contains(kWebcam)) << boxes.boxes[0].Text.toStdString();
  EXPECT_EQ(boxes.boxes[0].Icon(), unsigned{MB_ICONWARNING});
  EXPECT_FALSE(form->FBroadcasting);
  EXPECT_FALSE(form->PlayerCapturaVideo->IsOpen());
}

// The encoder looks for its devices before its start returns: one gone since
// the settings panel opened it fails the start with its name, though the
// window's own capture still holds it open.
TEST_F(DeviceBroadcastTest, ADeviceTheEncoderNoLongerFindsFailsTheStartWithItsName) {
  LoadDevices(kWebcam, kMicrophone);
  ASSERT_TRUE(form->PlayerCapturaVideo->IsOpen());
  hardware->RemoveDevice(kWebcam);

  form->BAtivarClick(form);

  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(boxes.boxes[0].Text.contains(QStringLiteral("The video capture device \"%1\" was not found.").arg(kWebcam)))
      << boxes.boxes[0].Text.toStdString();
  EXPECT_FALSE(form->FBroadcasting);
  EXPECT_EQ(form->LStatus->Caption(), QStringLiteral("Desconectado"));
  ASSERT_NE(form->FEncoder, nullptr);
  EXPECT_EQ(form->FEncoder->RunState(), kEncoderStopped);
  EXPECT_FALSE(form->TimerStatus->Enabled());
}

}  // namespace
}  // namespace vc::test
