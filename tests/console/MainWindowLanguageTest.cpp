// The main window against the shipped language file: every record of the
// window's class reaches a text of the real window, the design texts are the
// file's Portuguese, and translating switches every one of them.
#include <QFile>
#include <algorithm>

#include "LanguageSource.h"
#include "MainWindowFixture.h"
#include "lang/LcUnit.h"
#include "lang/PropertyPath.h"
#include "platform/component/MetaClass.h"

namespace vc::test {
namespace {

using namespace vc::platform;

std::vector<lcfgen::PropertyRecord> WindowRecords(std::vector<lcfgen::Language>& languages) {
  QFile file(QStringLiteral(VC_LANGUAGE_SOURCE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const lcfgen::LanguageSource source = lcfgen::ParseLanguageSource(QString::fromUtf8(file.readAll()));
  languages = source.languages;
  const auto window = std::find_if(source.classes.begin(), source.classes.end(),
                                   [](const lcfgen::ClassEntry& c) { return c.name == "TFRMPRINCIPAL"; });
  EXPECT_NE(window, source.classes.end());
  return window == source.classes.end() ? std::vector<lcfgen::PropertyRecord>{} : window->records;
}

// The text that a record's path leads to on the window.
UnicodeString TextAt(TComponent& form, const QByteArray& key) {
  const qsizetype dash = key.indexOf('-');
  TObject* object = form.FindComponent(QString::fromLatin1(key.left(dash)));
  if (object == nullptr) return QStringLiteral("<no component>");
  std::vector<AnsiString> parts;
  for (const QByteArray& part : key.mid(dash + 1).split('.')) parts.push_back(part.toStdString());
  int index = 0;
  lang::TPartKind kind = lang::TPartKind::Name;
  const TPropInfo* property = lang::LcResolvePropPath(object, parts, 0, index, kind);
  if (property == nullptr || property->Kind() != TPropKind::String || !property->IsWritable())
    return QStringLiteral("<no writable text>");
  return property->GetStrProp(*object);
}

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
