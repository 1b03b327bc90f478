/*
 * Loads the shipped language file through LcLoadLanguage and checks what it holds: the languages
 * it lists and their order, the code page chosen for Portuguese, a translation for every entry of
 * the program's string table in both languages, and the main window's resource. The fixture's
 * TearDown unloads the language after each test, so no test sees a language left loaded by
 * another.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "lang/LcUnit.h"
#include "platform/locale/Languages.h"
#include "platform/resource/ProgramStringTable.h"

using namespace vc;
using namespace vc::lang;

namespace {

const QString kShippedFile = QStringLiteral(VC_SHIPPED_LANGUAGE_FILE);

// Appends the English name of each locale it is given and answers 1, so the enumeration goes on to
// the file's last language.
int ListLanguage(platform::LCID locale, void* data) {
  static_cast<QStringList*>(data)->append(platform::TLanguages("en").NameFromLocaleID(locale));
  return 1;
}

class ShippedLanguageFileTest : public ::testing::Test {
 protected:
  void TearDown() override { LcUnitFinalization(); }
};

TEST_F(ShippedLanguageFileTest, ListsPortugueseAndEnglishAndLoadsPortuguese) {
  QStringList names;
  EXPECT_EQ(LcLoadLanguage(kShippedFile, 1046, &ListLanguage, &names), 1);
  EXPECT_EQ(names, (QStringList{QStringLiteral("Portuguese (Brazil)"), QStringLiteral("English (United States)")}));
  EXPECT_EQ(CurrentLcf()->CodePage(), 1252);
}

TEST_F(ShippedLanguageFileTest, TranslatesEveryResourceStringOfTheProgram) {
  // Both locales use the same file, so every string must be present in each of its columns.
  for (platform::LCID locale : {1046u, 1033u}) {
    ASSERT_EQ(LcLoadLanguage(kShippedFile, locale, nullptr, nullptr), 1);
    for (const auto& [identifier, text] : platform::ProgramStringTable()) {
      EXPECT_TRUE(CurrentLcf()->FindString(identifier).has_value()) << identifier << " " << text;
    }
  }
}

TEST_F(ShippedLanguageFileTest, HoldsTheMainWindowsTexts) {
  ASSERT_EQ(LcLoadLanguage(kShippedFile, 1046, nullptr, nullptr), 1);
  EXPECT_TRUE(CurrentLcf()->Resource("TFRMPRINCIPAL").has_value());
}

}  // namespace
