// The main window against the shipped language file: every record of the
// window's class reaches a text of the real window, the design texts are the
// file's Portuguese, and translating switches every one of them.
#include "MainWindowFixture.h"
#include "WindowTexts.h"
#include "lang/LcUnit.h"

namespace vc::test {
namespace {

using namespace vc::platform;

class MainWindowLanguageTest : public MainWindowTest {
 protected:
  void TearDown() override {
    lang::LcUnitFinalization();
    MainWindowTest::TearDown();
  }

  std::vector<lcfgen::Language> languages;
  const std::vector<lcfgen::PropertyRecord> records = WindowRecords(languages);
};

TEST_F(MainWindowLanguageTest, DesignTextsAreThePortugueseOfTheLanguageFile) {
  ASSERT_FALSE(records.empty());
  ASSERT_EQ(languages[0].locale, 1046u);
  for (const lcfgen::PropertyRecord& record : records)
    EXPECT_EQ(TextAt(*form, record.key), record.values[0].value_or("<none>")) << record.key.toStdString();
}

TEST_F(MainWindowLanguageTest, TranslatingSwitchesEveryTextOfTheWindow) {
  // English, then Portuguese, so each way starts from the other language.
  for (std::size_t language : {std::size_t{1}, std::size_t{0}}) {
    const LCID locale = languages[language].locale;
    ASSERT_EQ(lang::LcLoadLanguage(QStringLiteral(VC_SHIPPED_LANGUAGE_FILE), locale, nullptr, nullptr), 1);
    ASSERT_TRUE(lang::LcTranslateForm(form));
    for (const lcfgen::PropertyRecord& record : records)
      EXPECT_EQ(TextAt(*form, record.key), record.values[language].value_or("<none>"))
          << record.key.toStdString() << " " << locale;
  }
}

}  // namespace
}  // namespace vc::test
