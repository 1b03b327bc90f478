// The settings panel worked as an operator works it: opening and closing it,
// the source option and its groups, each refusal of "Salvar" with its message
// and focus, what a save stores and writes for each source kind, "Cancelar"
// and the language list.
#include <QFile>
#include <QFileInfo>

#include "SettingsPanelFixture.h"
#include "console/InterfaceLanguage.h"
#include "lang/LcUnit.h"
#include "platform/core/ProgramFolder.h"
#include "platform/locale/Languages.h"

namespace vc::test {
namespace {

using namespace vc::platform;
using vc::console::TfrmPrincipal;

// Captions of the video box's screen entry and the audio box's blank entry, in the panel's
// Portuguese.
const QString kScreen = QStringLiteral("Captura de tela");
const QString kBlank = QStringLiteral("Em branco");

using SettingsPanelFlowTest = SettingsPanelTest;

TEST_F(SettingsPanelFlowTest, OpeningShowsTheFieldsAndClosingLetsTheCaptureGo) {
  form->sNome = QStringLiteral("Rádio Centro");
  form->sUsuario = QStringLiteral("centro");
  form->sSenha = QStringLiteral("segredo");
  // State that opening must reset: the about panel shown, the scroll bar moved, the info timer
  // off.
  form->PSobre->Show();
  form->ScrollBoxConfig->VertScrollBar()->SetPosition(60);
  form->TimerAtualizaInformacao->SetEnabled(false);

  Press(form->BConfigArq);
  EXPECT_TRUE(form->ScrollBoxConfig->Visible());
  EXPECT_FALSE(form->PSobre->Visible());
  EXPECT_FALSE(form->PInfo->Visible());
  // Opening scrolls the panel back to the top and starts the timer. Closing stops the timer again.
  EXPECT_EQ(form->ScrollBoxConfig->VertScrollBar()->Position(), 0);
  EXPECT_TRUE(form->TimerAtualizaInformacao->Enabled());
  EXPECT_EQ(form->EditNome->Text(), form->sNome);
  EXPECT_EQ(form->EditUsuario->Text(), form->sUsuario);
  EXPECT_EQ(form->EditSenha->Text(), form->sSenha);
  EXPECT_EQ(static_cast<QLineEdit*>(form->EditSenha->Widget())->echoMode(), QLineEdit::Password);
  // The default settings hold kind A, so the file option is checked and only the file group shows.
  EXPECT_TRUE(form->RadioButtonArquivo->Checked()) << "the default settings hold the file list";
  EXPECT_TRUE(form->GroupBoxArquivos->Visible());
  EXPECT_FALSE(form->GroupBoxDispositivo->Visible());
  EXPECT_FALSE(form->GroupBoxFonteDados->Visible());

  // The two options are exclusive. Devices shows the device and data-source groups. Files shows
  // only the file group.
  Press(form->RadioButtonDispositivos);
  EXPECT_FALSE(form->RadioButtonArquivo->Checked());
  EXPECT_FALSE(form->GroupBoxArquivos->Visible());
  EXPECT_TRUE(form->GroupBoxDispositivo->Visible());
  EXPECT_TRUE(form->GroupBoxFonteDados->Visible());
  Press(form->RadioButtonArquivo);
  EXPECT_FALSE(form->RadioButtonDispositivos->Checked());
  EXPECT_TRUE(form->GroupBoxArquivos->Visible());
  EXPECT_FALSE(form->GroupBoxDispositivo->Visible());

  Press(form->BConfigArq);
  EXPECT_FALSE(form->ScrollBoxConfig->Visible());
  EXPECT_FALSE(form->TimerAtualizaInformacao->Enabled());
  // Closing the panel leaves the capture player closed and raises no box.
  EXPECT_FALSE(form->PlayerCapturaVideo->IsOpen());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SettingsPanelFlowTest, RefusalsComeInOrderEachWithItsMessageAndFocus) {
  ListLanguages();
  // No language selected and kind T, so Salvar reaches the video, audio and language checks. The
  // file and fields are captured first, to show that no refusal changes either.
  form->CBIdiomas->SetItemIndex(-1);
  form->sTipoEntradaDados = QStringLiteral("T");
  const QByteArray fileBefore = SettingsFile();
  const console::TSettingsFields fieldsBefore = *form;
  Press(form->BConfigArq);
  // Drops whatever boxes the opening raised, so each step sees only its own refusal.
  boxes.boxes.clear();

  // Each step holds the refusal Salvar should give, the control that must take the focus, and the
  // edit that clears that check so the next press reaches the next one. The array order is the
  // order of the checks.
  const struct Step {
    const char* message;
    TWinControl* focus;
    std::function<void()> mend;
  } steps[] = {
      {"O nome deve ser informado.", form->EditNome, [&] { Type(form->EditNome, QStringLiteral(" ")); }},
      {"O usuário deve ser informado.", form->EditUsuario, [&] { Type(form->EditUsuario, QStringLiteral("centro")); }},
      {"Informe o dispositivo de vídeo para transmissão.", form->ComboBoxVideoDevice,
       [&] { Choose(form->ComboBoxVideoDevice, kScreen); }},
      {"Informe o dispositivo de áudio para transmissão.", form->ComboBoxAudioDevice,
       [&] { Choose(form->ComboBoxAudioDevice, kBlank); }},
      {"O idioma deve ser informado.", form->CBIdiomas,
       [&] { Choose(form->CBIdiomas, form->CBIdiomas->Properties()->Items()->Strings(0)); }},
  };
  // Every press gives exactly one box, a warning with OK only, while the panel stays open and
  // neither the fields nor the file change.
  for (const Step& step : steps) {
    Press(form->BSalvar);
    const TMessageBoxRequest box = OnlyBox();
    EXPECT_EQ(box.Text, QString::fromUtf8(step.message));
    EXPECT_EQ(box.Caption, "Vistacast");
    EXPECT_EQ(box.Icon(), unsigned{MB_ICONWARNING});
    EXPECT_EQ(box.Buttons(), unsigned{MB_OK});
    EXPECT_TRUE(step.focus->Focused()) << step.message;
    EXPECT_TRUE(form->ScrollBoxConfig->Visible()) << "the panel stays open";
    // The cast compares only the settings-field part of the form.
    EXPECT_EQ(static_cast<const console::TSettingsFields&>(*form), fieldsBefore) << "nothing is stored";
    EXPECT_EQ(SettingsFile(), fileBefore);
    step.mend();
  }

  // With all five mended, the save goes through, confirms with the information icon and closes the
  // panel.
  Press(form->BSalvar);
  const TMessageBoxRequest confirmation = OnlyBox();
  EXPECT_EQ(confirmation.Text, QString::fromUtf8("Configurações salvas com sucesso."));
  EXPECT_EQ(confirmation.Icon(), unsigned{MB_ICONINFORMATION});
  EXPECT_FALSE(form->ScrollBoxConfig->Visible());
  EXPECT_EQ(form->sNome, " ") << "a name of blanks is accepted";
}

// With the file option and no rows, the refusal comes at the grid. The device boxes are not looked
// at, so there is only one box.
TEST_F(SettingsPanelFlowTest, FileOptionWithAnEmptyListIsRefusedAtTheGridWithoutLookingAtTheDevices) {
  ListLanguages();
  Press(form->BConfigArq);
  Type(form->EditNome, QStringLiteral("Rádio"));
  Type(form->EditUsuario, QStringLiteral("radio"));
  Press(form->BSalvar);
  const TMessageBoxRequest box = OnlyBox();
  EXPECT_EQ(box.Text, QString::fromUtf8("Informe ao menos um arquivo para transmissão."));
  EXPECT_TRUE(form->grdCadArquivos->Focused());
}

TEST_F(SettingsPanelFlowTest, FileListSaveWritesTheListAndKeepsTheDeviceFields) {
  ListLanguages();
  // Device values set before opening. A file-list save must leave them in the fields.
  form->sVideoDevice = QStringLiteral("Old Camera");
  form->iCanal = 7;
  Press(form->BConfigArq);
  Type(form->EditNome, QStringLiteral("Rádio"));
  Type(form->EditUsuario, QStringLiteral("radio"));
  Type(form->EditSenha, QStringLiteral("pw"));
  const QString clip = MakeVideo();
  AddFile(clip);
  Press(form->BSalvar);
  EXPECT_EQ(OnlyBox().Text, QString::fromUtf8("Configurações salvas com sucesso."));

  EXPECT_EQ(form->sTipoEntradaDados, "A");
  EXPECT_EQ(form->iIdioma, 0);
  EXPECT_EQ(form->sVideoDevice, "Old Camera");
  EXPECT_EQ(form->iCanal, 7);
  const QByteArray file = SettingsFile();
  EXPECT_TRUE(
      file.startsWith(QString::fromUtf8("[Config]\r\nsNome=R\u00e1dio\r\nsUsuario=radio\r\nsSenha=").toLatin1()));
  // iNoArquivos holds the last row's index, so one clip writes 0 with a single key, sEnderecoArq0.
  EXPECT_TRUE(file.endsWith(
      ("sTipoEntradaDados=A\r\niIdioma=0\r\n[Fonte]\r\niNoArquivos=0\r\nsEnderecoArq0=" + clip + "\r\n").toLatin1()))
      << file.toStdString();
  // Kind A writes no device keys, though the fields keep their values.
  EXPECT_FALSE(file.contains("sVideoDevice"));
}

TEST_F(SettingsPanelFlowTest, ScreenEntrySavesKindTWithItsTextAndKeepsTheTunerFields) {
  ListLanguages();
  form->sVideoSource = QStringLiteral("Composite");
  form->iModo = 3;
  Press(form->BConfigArq);
  Type(form->EditNome, QStringLiteral("Rádio"));
  Type(form->EditUsuario, QStringLiteral("radio"));
  Press(form->RadioButtonDispositivos);
  Choose(form->ComboBoxVideoDevice, kScreen);
  Choose(form->ComboBoxAudioDevice, kBlank);
  Press(form->BSalvar);
  EXPECT_EQ(OnlyBox().Text, QString::fromUtf8("Configurações salvas com sucesso."));

  // The exact screen caption as the video device makes the kind T. The tuner values set before
  // opening are kept, not cleared.
  EXPECT_EQ(form->sTipoEntradaDados, "T");
  EXPECT_EQ(form->sVideoDevice, kScreen);
  EXPECT_EQ(form->sAudioDevice, kBlank);
  EXPECT_EQ(form->sVideoSource, "Composite");
  EXPECT_EQ(form->iModo, 3);
  // The file ends after sAudioDevice, so kind T writes no source or tuner keys.
  EXPECT_TRUE(SettingsFile().endsWith(
      QString::fromUtf8("sTipoEntradaDados=T\r\niIdioma=0\r\n[Fonte]\r\nsVideoDevice=Captura de tela\r\n"
                        "sAudioDevice=Em branco\r\n")
          .toLatin1()))
      << SettingsFile().toStdString();
}

TEST_F(SettingsPanelFlowTest, OnlyTheExactScreenCaptionOfTheMomentCountsAsTheScreen) {
  ListLanguages();
  // A lower-case twin of the screen caption. It is listed, so Choose finds it, but the screen test
  // compares case-sensitively and the save stores D.
  form->ComboBoxVideoDevice->Properties()->Items()->Add(QStringLiteral("captura de tela"));
  Press(form->BConfigArq);
  Type(form->EditNome, QStringLiteral("Rádio"));
  Type(form->EditUsuario, QStringLiteral("radio"));
  Press(form->RadioButtonDispositivos);
  Choose(form->ComboBoxVideoDevice, QStringLiteral("captura de tela"));
  Choose(form->ComboBoxAudioDevice, kBlank);
  Press(form->BSalvar);
  // Drops the save's box; only the stored kind is checked.
  boxes.boxes.clear();
  EXPECT_EQ(form->sTipoEntradaDados, "D") << "the letter case differs";
}

TEST_F(SettingsPanelFlowTest, SavedScreenUnderAnotherCaptionLeavesTheBoxEmptyAndIsRefused) {
  ListLanguages();
  form->sNome = QStringLiteral("Rádio");
  form->sUsuario = QStringLiteral("radio");
  form->sTipoEntradaDados = QStringLiteral("T");
  // A screen saved under another caption does not match the current one, so the video box stays
  // empty. The audio match ignores letter case and finds the blank entry.
  form->sVideoDevice = QStringLiteral("Screen capture");
  form->sAudioDevice = QStringLiteral("EM BRANCO");
  Press(form->BConfigArq);
  boxes.boxes.clear();  // whatever loading no device reports
  EXPECT_TRUE(form->RadioButtonDispositivos->Checked());
  EXPECT_EQ(form->ComboBoxVideoDevice->Text(), QString());
  EXPECT_EQ(form->ComboBoxAudioDevice->Text(), kBlank) << "letter case is ignored";
  Press(form->BSalvar);
  EXPECT_EQ(OnlyBox().Text, QString::fromUtf8("Informe o dispositivo de vídeo para transmissão."));
  EXPECT_TRUE(form->ComboBoxVideoDevice->Focused());
}

TEST_F(SettingsPanelFlowTest, AnUnknownKindSelectsNoOptionAndSavesFromTheDeviceBoxes) {
  ListLanguages();
  form->sNome = QStringLiteral("Rádio");
  form->sUsuario = QStringLiteral("radio");
  // The kind is compared by exact text, so "d" checks neither option and shows no group.
  form->sTipoEntradaDados = QStringLiteral("d");
  Press(form->BConfigArq);
  EXPECT_FALSE(form->RadioButtonArquivo->Checked());
  EXPECT_FALSE(form->RadioButtonDispositivos->Checked());
  EXPECT_FALSE(form->GroupBoxArquivos->Visible());
  EXPECT_FALSE(form->GroupBoxDispositivo->Visible());
  EXPECT_FALSE(form->GroupBoxFonteDados->Visible());
  EXPECT_TRUE(boxes.boxes.empty());

  Press(form->BSalvar);
  EXPECT_EQ(OnlyBox().Text, QString::fromUtf8("Informe o dispositivo de vídeo para transmissão."));
  // With no option checked, the save takes the kind from the device boxes. The screen caption
  // there gives T.
  form->ComboBoxVideoDevice->SetText(kScreen);
  form->ComboBoxAudioDevice->SetText(kBlank);
  Press(form->BSalvar);
  EXPECT_EQ(OnlyBox().Icon(), unsigned{MB_ICONINFORMATION});
  EXPECT_EQ(form->sTipoEntradaDados, "T");
}

TEST_F(SettingsPanelFlowTest, CancelBringsBackTheStoredLanguageAndTheNextOpeningTheStoredName) {
  ListLanguages();
  // Translating the form once makes later language choices retranslate its captions.
  lang::LcTranslateForm(form);
  form->sNome = QStringLiteral("Rádio");
  Press(form->BConfigArq);
  // Entry 1 translates at once, before any save.
  Choose(form->CBIdiomas, form->CBIdiomas->Properties()->Items()->Strings(1));
  EXPECT_EQ(form->LabelConfiguracaoArq->Caption(), "Settings") << "choosing a language translates at once";
  Type(form->EditNome, QStringLiteral("Outro nome"));

  // Cancel restores the stored language entry 0 and its captions and keeps sNome. The editor keeps
  // the typed text until the next opening refills it from the fields.
  Press(form->BCancelar);
  EXPECT_EQ(form->CBIdiomas->ItemIndex(), 0);
  EXPECT_EQ(form->LabelConfiguracaoArq->Caption(), QString::fromUtf8("Configurações"));
  EXPECT_FALSE(form->ScrollBoxConfig->Visible());
  EXPECT_EQ(form->sNome, QString::fromUtf8("Rádio"));
  EXPECT_EQ(form->EditNome->Text(), "Outro nome") << "kept until the panel is shown again";

  Press(form->BConfigArq);
  EXPECT_EQ(form->EditNome->Text(), QString::fromUtf8("Rádio"));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SettingsPanelFlowTest, WithoutASelectedLanguageTheWindowKeepsItsTexts) {
  ListLanguages();
  Choose(form->CBIdiomas, form->CBIdiomas->Properties()->Items()->Strings(1));
  ASSERT_EQ(form->LabelConfiguracaoArq->Caption(), "Settings");

  form->CBIdiomas->SetItemIndex(-1);
  // Calls the change handler directly with no entry selected. The loaded language and its captions
  // stay.
  form->CBIdiomasPropertiesChange(form->CBIdiomas);
  EXPECT_EQ(form->LabelConfiguracaoArq->Caption(), "Settings");
  ASSERT_NE(lang::CurrentLcf(), nullptr) << "the language stays loaded";

  // With an iIdioma that names no entry, Cancel leaves no entry selected and the language loaded.
  form->iIdioma = 5;  // names no entry
  Press(form->BConfigArq);
  Press(form->BCancelar);
  EXPECT_EQ(form->CBIdiomas->ItemIndex(), -1);
  EXPECT_EQ(form->LabelConfiguracaoArq->Caption(), "Settings");
  EXPECT_NE(lang::CurrentLcf(), nullptr);
}

TEST_F(SettingsPanelFlowTest, WhileBroadcastingTheSourceGroupsAreLockedButLanguageAndSaveWork) {
  ListLanguages();
  form->sNome = QStringLiteral("Rádio");
  form->sUsuario = QStringLiteral("radio");
  // A stored row, so the file-list check cannot refuse the save.
  form->cdsArquivos->Append();
  form->cdsArquivosEndereco->SetAsString(MakeVideo());
  form->cdsArquivos->Post();
  // The flag is set before opening, which is when the panel reads it to lock the groups.
  form->FBroadcasting = true;

  Press(form->BConfigArq);
  for (TControl* group :
       {static_cast<TControl*>(form->GroupBoxDadosIniciais), static_cast<TControl*>(form->GroupBoxTipoEntrada),
        static_cast<TControl*>(form->GroupBoxArquivos), static_cast<TControl*>(form->GroupBoxDispositivo),
        static_cast<TControl*>(form->GroupBoxFonteDados)})
    EXPECT_FALSE(group->Enabled()) << group->Name().toStdString();
  EXPECT_TRUE(form->GroupBoxIdioma->Enabled());
  EXPECT_EQ(form->EditNome->Text(), QString::fromUtf8("Rádio")) << "the controls are filled all the same";

  form->FBroadcasting = false;
  // Clearing the flag does nothing until the panel is hidden.
  EXPECT_FALSE(form->GroupBoxDadosIniciais->Enabled()) << "set only when the panel is shown or hidden";

  Choose(form->CBIdiomas, form->CBIdiomas->Properties()->Items()->Strings(1));
  Press(form->BSalvar);
  // The confirmation comes in the language just chosen at entry 1, which is also what the save
  // stores.
  EXPECT_EQ(OnlyBox().Text, "Settings saved.");
  EXPECT_EQ(form->iIdioma, 1);
  EXPECT_FALSE(form->ScrollBoxConfig->Visible());
  EXPECT_TRUE(form->GroupBoxDadosIniciais->Enabled()) << "closing sets them from the flag again";
}

TEST_F(SettingsPanelFlowTest, SavingStopsAtAPendingRowThatTheEditorRefuses) {
  ListLanguages();
  Press(form->BConfigArq);
  Type(form->EditNome, QStringLiteral("Rádio"));
  Type(form->EditUsuario, QStringLiteral("radio"));
  AddFile(MakeVideo());
  const QByteArray fileBefore = SettingsFile();
  // Alterar opens the stored row for editing, and the typed path names no file.
  Press(form->BAlterarArquivo);
  TypeInGrid(QStringLiteral("/no/such/clip.wmv"));
  Press(form->BSalvar);
  // Salvar first posts the pending row. The editor refuses it, and the save stops with the row
  // still in dsEdit and the file untouched.
  EXPECT_EQ(OnlyBox().Text, QString::fromUtf8("O endereço do arquivo informado não é válido."))
      << "the editor's message is the only one";
  EXPECT_TRUE(form->ScrollBoxConfig->Visible());
  EXPECT_EQ(form->cdsArquivos->State(), dsEdit);
  EXPECT_EQ(SettingsFile(), fileBefore) << "the stored file stays whole";
}

TEST_F(SettingsPanelFlowTest, TheLanguageListHoldsTheSystemsNamesWithTheLocaleIds) {
  ListLanguages();
  TStrings& entries = *form->CBIdiomas->Properties()->Items();
  ASSERT_EQ(entries.Count(), 2);
  // Each entry carries its locale id as the item's object. The shipped file lists 1046, then 1033.
  EXPECT_EQ(entries.Objects(0), 1046);
  EXPECT_EQ(entries.Objects(1), 1033);
  EXPECT_EQ(entries.Strings(0), TLanguages().NameFromLocaleID(1046));
  EXPECT_EQ(entries.Strings(1), TLanguages().NameFromLocaleID(1033));
  EXPECT_NE(entries.Strings(0), "<unknown>");

  // The callback appends an entry for any id; an id the system has no name for is listed as
  // <unknown>. It returns 1 so the enumeration continues.
  EXPECT_EQ(TfrmPrincipal::AddLanguageCallback(0x7fff, form), 1) << "the enumeration goes on";
  EXPECT_EQ(entries.Strings(2), "<unknown>");
  EXPECT_EQ(entries.Objects(2), 0x7fff);
}

TEST(LanguageFilePathTest, IsTheProgramsPathWithTheLanguageExtension) {
  const QFileInfo program(ProgramPath());
  // The default is the program's folder and complete base name with the .lcf extension. An
  // override replaces it, and an empty override restores the default.
  EXPECT_EQ(console::LanguageFilePath(), program.path() + "/" + program.completeBaseName() + ".lcf");
  console::OverrideLanguageFilePath(QStringLiteral("/elsewhere/other.lcf"));
  EXPECT_EQ(console::LanguageFilePath(), "/elsewhere/other.lcf");
  console::OverrideLanguageFilePath(QString());
}

}  // namespace
}  // namespace vc::test
