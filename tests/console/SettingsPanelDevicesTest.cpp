// The settings panel with capture devices, over hardware that stands in for
// a TV card and a microphone: what a save of the devices stores and writes,
// the saved inputs and tuner values shown and given to the tuner when the
// panel opens, a saved device that is gone, and the input scan that stays
// within a list shorter than the capture's inputs.
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include "SettingsPanelFixture.h"
#include "support/capture/FakeCaptureHardware.h"

namespace vc::test {
namespace {

using namespace vc::platform;

// The fake studio's device names as the panel lists them. kSaved is the confirmation an accepted
// save shows.
const QString kCard = QString::fromLatin1(FakeCaptureHardware::kTvCard);
const QString kMicrophone = QString::fromLatin1(FakeCaptureHardware::kTvMicrophone);
const QString kSaved = QString::fromUtf8("Configurações salvas com sucesso.");

// The fake hardware is installed before the base SetUp, because the start-up lists the devices. It
// is removed only after the base TearDown has closed the window. Each test gets a fresh studio.
class SettingsPanelDevicesTest : public SettingsPanelTest {
 protected:
  void SetUp() override {
    // The tuner claims TV, FM, AM and satellite as OR'd mode bits, so the FM and satellite choices
    // made below are modes it offers.
    studio.tuner->modes = ModeBit(tvmTV) | ModeBit(tvmFMRadio) | ModeBit(tvmAMRadio) | ModeBit(tvmSatellite);
    SetCaptureHardware(studio.hardware);
    SettingsPanelTest::SetUp();  // the start-up lists the devices
    // Checks the first-start language choice. The name and user set after it mean a Salvar can be
    // refused only for device reasons.
    ListLanguages();
    form->sNome = QString::fromUtf8("Rádio");
    form->sUsuario = QStringLiteral("radio");
  }
  void TearDown() override {
    SettingsPanelTest::TearDown();
    SetCaptureHardware(nullptr);
  }

  // A click on a row's check box.
  static void ClickMark(TcxCheckListBox& list, int row) {
    QListWidgetItem* item = static_cast<QListWidget*>(list.Widget())->item(row);
    // Toggles the item's check state on the underlying list widget, as a click on its box would,
    // without aiming at pixel positions.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
  static void ClickItem(TcxRadioGroup& group, int item) {
    // Item indexes follow the order findChildren returns the group's radio buttons in.
    QTest::mouseClick(group.Widget()->findChildren<QRadioButton*>().at(item), Qt::LeftButton);
  }
  static void TypeNumber(TcxSpinEdit& edit, int value) {
    auto* spin = static_cast<QSpinBox*>(edit.Widget());
    // Selecting everything first makes the typed digits replace the value. A spin showing 12 that
    // is typed 7 ends at 7, not 127.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
  }
  // The checked items' texts in list order, so a test can compare the ticks as a whole.
  static QStringList Ticked(const TcxCheckListBox& list) {
    QStringList ticked;
    for (int i = 0; i < list.Items()->Count(); ++i)
      if (list.Items()->At(i)->Checked()) ticked.append(list.Items()->At(i)->Text());
    return ticked;
  }

  // Made per test, so the tuner's channel and writes and the inputs' enabled flags start fresh
  // each time.
  FakeCaptureHardware::TvStudio studio = FakeCaptureHardware::MakeTvStudio();
};

TEST_F(SettingsPanelDevicesTest, SavingDevicesStoresTheirInputsAndTunerAndWritesThem) {
  Press(form->BConfigArq);
  Press(form->RadioButtonDispositivos);
  Choose(form->ComboBoxVideoDevice, kCard);
  Choose(form->ComboBoxAudioDevice, kMicrophone);
  Press(form->BCarregar);
  // The card must be open, because its inputs fill the source lists the clicks below act on.
  ASSERT_TRUE(form->PlayerCapturaVideo->IsOpen());
  ClickMark(*form->CheckListBoxVideoSource, 1);
  // Ticking row 1 leaves Composite as the only ticked video input. Ticks in this list replace one
  // another.
  ASSERT_EQ(Ticked(*form->CheckListBoxVideoSource), QStringList{"Composite"}) << "the card routes one at a time";
  Press(form->RadioButtonFM);
  ClickItem(*form->RadioGroupInputType, 1);
  TypeNumber(*form->EditCanal, 7);
  ASSERT_EQ(form->EditCanal->Value(), 7);
  Press(form->BSalvar);
  EXPECT_EQ(OnlyBox().Text, kSaved);

  EXPECT_EQ(form->sTipoEntradaDados, "D");
  EXPECT_EQ(form->sVideoDevice, kCard);
  EXPECT_EQ(form->sAudioDevice, kMicrophone);
  EXPECT_EQ(form->sVideoSource, "Composite");
  EXPECT_EQ(form->sAudioSource, "Line") << "the first ticked input";
  // The message names the FM button as the choice that stores iModo 3. Radio group item 1 is
  // stored as iTipoEntrada 1.
  EXPECT_EQ(form->iModo, 3) << "FM radio";
  EXPECT_EQ(form->iTipoEntrada, 1) << "antenna";
  EXPECT_EQ(form->iCanal, 7);
  // For kind D the [Fonte] section holds the device, source and tuner keys, with no iNoArquivos or
  // path keys.
  EXPECT_TRUE(SettingsFile().endsWith(
      "sTipoEntradaDados=D\r\niIdioma=0\r\n[Fonte]\r\nsVideoDevice=Fake TV Card\r\nsAudioDevice=Fake Microphone\r\n"
      "sVideoSource=Composite\r\nsAudioSource=Line\r\niModo=3\r\niTipoEntrada=1\r\niCanal=7\r\n"))
      << SettingsFile().toStdString();
  EXPECT_FALSE(form->ScrollBoxConfig->Visible());
  // Hiding the panel after a save closes the capture player.
  EXPECT_FALSE(form->PlayerCapturaVideo->IsOpen()) << "hiding the panel lets the devices go";
}

TEST_F(SettingsPanelDevicesTest, OpeningShowsTheSavedDevicesInputsAndTunerAndTunesToThem) {
  form->sTipoEntradaDados = QStringLiteral("D");
  // Lower case on purpose: the device match ignores letter case, so the listed card is still
  // chosen.
  form->sVideoDevice = QStringLiteral("fake tv card");
  form->sAudioDevice = kMicrophone;
  form->sVideoSource = QStringLiteral("s-video");
  // An input the card lacks ticks nothing of its own. The audio ticks below come from filling the
  // list.
  form->sAudioSource = QStringLiteral("No Such Input");
  form->iModo = 2;
  form->iTipoEntrada = 1;
  form->iCanal = 9;
  Press(form->BConfigArq);

  EXPECT_TRUE(form->RadioButtonDispositivos->Checked());
  EXPECT_TRUE(form->GroupBoxDispositivo->Visible());
  EXPECT_EQ(form->ComboBoxVideoDevice->Text(), kCard) << "letter case is ignored";
  EXPECT_TRUE(form->ComboBoxVideoDevice->Focused());
  ASSERT_TRUE(form->PlayerCapturaVideo->IsOpen());
  // Tuner is ticked by the fill, and S-Video by the saved "s-video", matched without regard to
  // case.
  EXPECT_EQ(Ticked(*form->CheckListBoxVideoSource), (QStringList{"Tuner", "S-Video"}))
      << "the fill's mark stays beside the saved input's";
  // Input 2 stays disabled on the fake card: showing the saved ticks does not switch the card's
  // inputs.
  EXPECT_FALSE(studio.videoInputs->inputs[2].enabled) << "the card's inputs are not switched";
  EXPECT_EQ(Ticked(*form->CheckListBoxAudioSource), (QStringList{"Line", "Line monitor"}));
  EXPECT_TRUE(form->RadioButtonSatelite->Checked());
  EXPECT_EQ(form->RadioGroupInputType->ItemIndex(), 1);
  EXPECT_EQ(form->EditCanal->Value(), 9);
  // Opening hands the saved channel to the tuner as well as to the editor. writes records the
  // commands the tuner received.
  EXPECT_EQ(studio.tuner->channel, 9) << "the saved channel reaches the tuner";
  EXPECT_TRUE(studio.tuner->writes.contains("channel 9"));
  // No message box, since each saved device was found.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SettingsPanelDevicesTest, ASavedDeviceThatIsGoneLeavesTheBoxEmptyAndTheSaveIsRefused) {
  form->sTipoEntradaDados = QStringLiteral("D");
  form->sVideoDevice = QStringLiteral("Unplugged Camera");
  form->sAudioDevice = kMicrophone;
  Press(form->BConfigArq);
  // The unplugged camera is not listed, so the video box is blank, while the audio box still finds
  // its device.
  EXPECT_EQ(form->ComboBoxVideoDevice->Text(), QString());
  EXPECT_EQ(form->ComboBoxAudioDevice->Text(), kMicrophone);
  EXPECT_EQ(OnlyBox().Text, QString::fromUtf8("Sem dispositivo de entrada de vídeo configurado"))
      << "loading no video device says so";

  // Salvar refuses on the blank video box, moves focus there and leaves the stored sVideoDevice as
  // it was.
  Press(form->BSalvar);
  const TMessageBoxRequest refusal = OnlyBox();
  EXPECT_EQ(refusal.Text, QString::fromUtf8("Informe o dispositivo de vídeo para transmissão."));
  EXPECT_EQ(refusal.Icon(), unsigned{MB_ICONWARNING});
  EXPECT_TRUE(form->ComboBoxVideoDevice->Focused());
  EXPECT_EQ(form->sVideoDevice, "Unplugged Camera");
}

TEST_F(SettingsPanelDevicesTest, TheInputScanStaysWithinAListShorterThanTheCapturesInputs) {
  form->sVideoSource = QStringLiteral("Earlier");
  form->sAudioSource = QStringLiteral("Earlier too");
  Press(form->BConfigArq);
  Press(form->RadioButtonDispositivos);
  Choose(form->ComboBoxVideoDevice, kCard);
  Choose(form->ComboBoxAudioDevice, kMicrophone);
  // Loading the card first, so it is open when the screen entry is chosen below.
  Press(form->BCarregar);
  // The screen entry empties the lists and leaves the card open; the card is
  // then chosen again without a load.
  Choose(form->ComboBoxVideoDevice, form->lblCapturaTela->Caption());
  Press(form->BCarregar);
  // Choosing the card again without BCarregar leaves the open card's 3 inputs over a video list of
  // 0 rows.
  Choose(form->ComboBoxVideoDevice, kCard);
  ASSERT_TRUE(form->PlayerCapturaVideo->IsOpen());
  ASSERT_EQ(form->PlayerCapturaVideo->VideoSources().Count(), 3);
  ASSERT_EQ(form->CheckListBoxVideoSource->Items()->Count(), 0);

  // The save scans the card's inputs against the list, which has 0 rows here. The scan stays
  // within the list, ticks nothing and keeps the earlier sources.
  Press(form->BSalvar);
  EXPECT_EQ(OnlyBox().Text, kSaved);
  EXPECT_EQ(form->sTipoEntradaDados, "D");
  EXPECT_EQ(form->sVideoSource, "Earlier") << "nothing ticked within the list";
  EXPECT_EQ(form->sAudioSource, "Earlier too");
}

}  // namespace
}  // namespace vc::test
