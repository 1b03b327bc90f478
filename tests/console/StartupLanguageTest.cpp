// The start-up's choice of the interface language against real language
// files: a first start, a stored language, a language that cannot be chosen,
// and a language file that breaks the translation.
#include <QAbstractButton>

#include "StartupFixture.h"
#include "WindowTexts.h"
#include "console/InterfaceLanguage.h"
#include "lang/LcUnit.h"
#include "platform/shell/ShellNotifyIcon.h"
#include "support/LanguageFiles.h"

namespace vc::test {
namespace {

using namespace vc::platform;

class StartupLanguageTest : public StartupTest {
 protected:
  void TearDown() override {
    StartupTest::TearDown();
    console::OverrideLanguageFilePath(UnicodeString());
    lang::LcUnitFinalization();
  }
  void UseLanguageFile(const QString& path) { console::OverrideLanguageFilePath(path); }
  LCID SelectedLocale() const {
    const int selected = form->CBIdiomas->ItemIndex();
    return selected < 0 ? 0 : static_cast<LCID>(form->CBIdiomas->Properties()->Items()->Objects(selected));
  }

  std::vector<lcfgen::Language> languages;
  const std::vector<lcfgen::PropertyRecord> records = WindowRecords(languages);
};

TEST_F(StartupLanguageTest, FirstStartChoosesThePreselectedLanguageAndTheSettingsWrittenAtExitHoldIt) {
  UseLanguageFile(QStringLiteral(VC_SHIPPED_LANGUAGE_FILE));
  Start();
  EXPECT_TRUE(SettingsText().contains("iIdioma=-1\r\n")) << "the default file, written at the first load";
  EXPECT_EQ(form->CBIdiomas->Properties()->Items()->Count(), static_cast<int>(languages.size()));
  EXPECT_EQ(SelectedLocale(), 1046u);
  EXPECT_EQ(form->iIdioma, form->CBIdiomas->ItemIndex());
  ASSERT_NE(lang::CurrentLcf(), nullptr);
  Free(form);
  form = nullptr;
  EXPECT_TRUE(SettingsText().contains("iIdioma=0\r\n"));
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));
}

// A stored index selects its entry even though the file holds locale 1046.
TEST_F(StartupLanguageTest, StoredEnglishTranslatesEveryTextAndTheDeviceListsFixedEntries) {
  UseLanguageFile(QStringLiteral(VC_SHIPPED_LANGUAGE_FILE));
  ASSERT_EQ(languages.at(1).locale, 1033u);
  WriteSettings("[Config]\r\niIdioma=1\r\nsTipoEntradaDados=A\r\n[Fonte]\r\niNoArquivos=-1\r\n");
  Start();
  EXPECT_EQ(SelectedLocale(), 1033u);
  EXPECT_EQ(form->iIdioma, 1);
  for (const lcfgen::PropertyRecord& record : records)
    EXPECT_EQ(TextAt(*form, record.key), record.values[1].value_or("<none>")) << record.key.toStdString();
  EXPECT_EQ(Entries(*form->ComboBoxVideoDevice).mid(0, 2), (QStringList{"None", "Screen capture"}));
  EXPECT_EQ(Entries(*form->ComboBoxAudioDevice).mid(0, 1), QStringList{"None"});
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));
}

// The fixed entries keep the start-up's wording when the language changes later.
TEST_F(StartupLanguageTest, ChangingTheLanguageLaterLeavesTheDeviceListsFixedEntries) {
  UseLanguageFile(QStringLiteral(VC_SHIPPED_LANGUAGE_FILE));
  Start();
  form->CBIdiomas->SetItemIndex(1);
  EXPECT_EQ(form->lblEmBranco->Caption(), "None");
  EXPECT_EQ(Entries(*form->ComboBoxVideoDevice).mid(0, 2), (QStringList{"Em branco", "Captura de tela"}));
}

// Without a language to choose the program starts in its own texts, logs
// nothing, runs the steps after the language's, and its settings panel
// refuses to save until a language is chosen.
TEST_F(StartupLanguageTest, NoLanguageToChooseLeavesTheOwnTextsAndAnEmptyLanguageBox) {
  const struct {
    const char* what;
    QString file;
    int storedLanguage;
  } cases[] = {
      {"missing file", QStringLiteral("/nonexistent/vistacast.lcf"), -1},
      {"file without 1046, none stored", LanguageFile("englishonly.lcf"), -1},
      {"stored index of no entry", QStringLiteral(VC_SHIPPED_LANGUAGE_FILE), 5},
  };
  for (const auto& c : cases) {
    UseLanguageFile(c.file);
    WriteSettings(QStringLiteral("[Config]\r\nsNome=Radio\r\nsUsuario=radio\r\niIdioma=%1\r\nsTipoEntradaDados=T\r\n"
                                 "[Fonte]\r\nsVideoDevice=Captura de tela\r\nsAudioDevice=Em branco\r\n")
                      .arg(c.storedLanguage)
                      .toUtf8());
    boxes.boxes.clear();
    Start();
    EXPECT_EQ(form->CBIdiomas->ItemIndex(), -1) << c.what;
    EXPECT_EQ(form->CBIdiomas->Text(), "") << c.what;
    EXPECT_EQ(form->iIdioma, c.storedLanguage) << c.what;
    EXPECT_EQ(form->lblTransmitir->Caption(), "Transmitir") << c.what;
    EXPECT_EQ(Entries(*form->ComboBoxVideoDevice).mid(0, 2), (QStringList{"Em branco", "Captura de tela"}))
        << c.what;
    EXPECT_NE(NotificationAreaIcon(form, 1), nullptr) << c.what;
    EXPECT_TRUE(form->TimerAtualizaInformacao->Enabled()) << c.what;
    EXPECT_TRUE(boxes.boxes.empty()) << c.what;
    EXPECT_FALSE(QFile::exists(folder.file("Erros.log"))) << c.what;

    static_cast<QAbstractButton*>(form->BSalvar->Widget())->click();
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes.boxes[0].Text, QStringLiteral("O idioma deve ser informado.")) << c.what;
    Free(form);
    form = nullptr;
    lang::LcUnitFinalization();
  }
}

// A language file whose window records cannot all be applied fails the
// language's step: logged, the window made all the same, and the device
// lists, the tray icon and the tuner timer of the later steps not there.
TEST_F(StartupLanguageTest, ATranslationThatFailsEndsTheSequenceAtTheLanguagesStep) {
  UseLanguageFile(LanguageFile("brokenwindow.lcf"));
  Start();
  ASSERT_NE(form, nullptr);
  const QByteArray log = ErrorLogText();
  EXPECT_TRUE(log.contains("Tipo de Erro...........: EListError\r\n")) << log.toStdString();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(SelectedLocale(), 1046u) << "the steps before it ran";
  EXPECT_TRUE(Entries(*form->ComboBoxVideoDevice).isEmpty());
  EXPECT_EQ(NotificationAreaIcon(form, 1), nullptr);
  EXPECT_FALSE(form->TimerAtualizaInformacao->Enabled());
}

}  // namespace
}  // namespace vc::test
