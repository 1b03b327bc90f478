/*
 * Runs LcTranslateForm on the forms from TranslationForms.h against forms.lcf, or flagged.lcf. It
 * checks which classes' records apply, which properties get written, how property paths resolve,
 * how the code page shapes lines, and how an error stops translation. Each test except the first
 * loads a language through Load before it makes its form, and TearDown unloads it again.
 */
#include <gtest/gtest.h>

#include "lang/LcUnit.h"
#include "platform/component/Exception.h"
#include "support/LanguageFiles.h"
#include "TranslationForms.h"

using namespace vc;
using namespace vc::lang;
using namespace vc::test;

namespace {

class TranslateFormTest : public ::testing::Test {
 protected:
  void TearDown() override { LcUnitFinalization(); }

  // ASSERT_EQ inside a helper returns only from Load. The test still fails, but it goes on
  // running.
  static void Load(platform::LCID locale, const char* file = "forms.lcf") {
    ASSERT_EQ(LcLoadLanguage(LanguageFile(file), locale, nullptr, nullptr), 1);
  }
};

TEST_F(TranslateFormTest, NothingWithoutALanguage) {
  TfrmTraduzido form;
  EXPECT_FALSE(LcTranslateForm(&form));
  EXPECT_EQ(form.Caption("lblTitulo"), "design");
}

// Records from TComponent's class down to the form's own class are applied. The comments on the
// right say which record supplied each value.
TEST_F(TranslateFormTest, AppliesRecordsOfEveryClassFromTComponentDown) {
  Load(1046);
  TfrmTraduzido form;
  EXPECT_TRUE(LcTranslateForm(&form));
  EXPECT_EQ(form.Caption("lblRodape"), "Rodapé");  // TCONTROL
  EXPECT_EQ(form.Caption("lblTitulo"), "Título");  // TFORM's, then the earlier of the form's two
  EXPECT_EQ(form.Hint(), "Dica da janela");        // the form's own name in other letter case
  EXPECT_EQ(form.Caption("lblVazio"), "");         // size 0
  EXPECT_EQ(form.Caption("lblSoIngles"), "design");  // no value in this language
  EXPECT_EQ(form.Get<TTestList>("Lista")->Text(), "texto");  // 'Lista-Text-ignorado'
}

TEST_F(TranslateFormTest, OwnClassWithoutResourceAppliesNothing) {
  Load(1046);
  TfrmSemTraducao form;
  EXPECT_FALSE(LcTranslateForm(&form));
  EXPECT_EQ(form.Caption("lblTitulo"), "design");
  EXPECT_EQ(form.Caption("lblRodape"), "design");
}

TEST_F(TranslateFormTest, OwnClassWithoutRecordsAppliesItsAncestors) {
  Load(1033);
  TfrmSemRegistros form;
  EXPECT_TRUE(LcTranslateForm(&form));
  EXPECT_EQ(form.Caption("lblRodape"), "Footer");
  EXPECT_EQ(form.Caption("lblTitulo"), "Title");
  EXPECT_EQ(form.Caption("lblSoIngles"), "English only");
}

// textWrites counts calls to the list's text setter. The first translation writes it once. The
// second finds the same text already there and leaves it alone, and the ReadOnly property keeps
// its design value.
TEST_F(TranslateFormTest, WritesOnlyWritableTextsThatDiffer) {
  Load(1046);
  TfrmTraduzido form;
  auto* list = form.Get<TTestList>("Lista");
  ASSERT_TRUE(LcTranslateForm(&form));
  EXPECT_EQ(list->textWrites, 1);
  EXPECT_EQ(list->ReadOnly(), "fixed");
  ASSERT_TRUE(LcTranslateForm(&form));
  EXPECT_EQ(list->textWrites, 1);  // equal now: not written again
}

struct PathCase {
  const char* what;
  std::function<UnicodeString(const TfrmTraduzido&)> read;
  const char* expected;
};

// Each case reads back one value after a single translation. The text names the path form or edge
// case, and expected is the translated or design value.
TEST_F(TranslateFormTest, PropertyPaths) {
  Load(1046);
  TfrmTraduzido form;
  ASSERT_TRUE(LcTranslateForm(&form));
  const PathCase cases[] = {
      {"Items(2) names the list itself", [](auto& f) { return f.Line("Lista", 2); }, "two"},
      {"Items(2).Text", [](auto& f) { return f.Line("ListaTexto", 2); }, "linha dois"},
      {"Items.Strings(2)", [](auto& f) { return f.Line("ListaStrings", 2); }, "linha dois"},
      {"line past the end", [](auto& f) { return f.Line("ListaCurta", 1); }, "one"},
      {"negative line", [](auto& f) { return f.Line("ListaNegativa", 0); }, "zero"},
      {"Columns<1>.Caption",
       [](auto& f) { return f.template Get<TTestGrid>("Grade")->Columns()->At(1)->Caption(); }, "Coluna um"},
      {"Columns<1> leaves item 0", [](auto& f) { return f.template Get<TTestGrid>("Grade")->Columns()->At(0)->Caption(); },
       "zero"},
      {"Font.Name", [](auto& f) { return f.template Get<TLabel>("lblTitulo")->Font()->Name(); }, "Verdana"},
      {"Caption.X", [](auto& f) { return f.Caption("lblCaptionX"); }, "design"},
      {"trailing '.'", [](auto& f) { return f.Caption("lblPonto"); }, "Com ponto"},
      {"'..'", [](auto& f) { return f.template Get<TLabel>("lblPontos")->Font()->Name(); }, "Arial"},
  };
  for (const PathCase& c : cases) EXPECT_EQ(c.read(form), QString::fromUtf8(c.expected)) << c.what;
}

// A line keeps what the language's code page holds; a caption, a UTF-16
// property, takes the text whole.
TEST_F(TranslateFormTest, LinesFollowTheLanguagesCodePage) {
  // Locale 1049 selects code page 1251, which holds the Cyrillic letters but not ā, giving "Жук
  // ?". Locale 1046's code page 1252 holds none of the four, so each becomes '?'.
  const std::pair<platform::LCID, const char*> cases[] = {{1049, "Жук ?"}, {1046, "??? ?"}};
  for (const auto& [locale, line] : cases) {
    Load(locale);
    TfrmTraduzido form;
    ASSERT_TRUE(LcTranslateForm(&form));
    EXPECT_EQ(form.Line("ListaCirilica", 0), QString::fromUtf8(line)) << locale;
    EXPECT_EQ(form.Caption("lblCirilico"), QStringLiteral("Жук ā")) << locale;
  }
}

// flagged.lcf sets flags bit 0. A form record under 1046 still yields "third", the same column
// that the string tests read.
TEST_F(TranslateFormTest, RecordsTakeTheLanguageIndexWhateverTheFlags) {
  Load(1046, "flagged.lcf");
  TfrmTraduzido form;
  ASSERT_TRUE(LcTranslateForm(&form));
  EXPECT_EQ(form.Caption("lblTitulo"), "third");
}

// The exception escapes LcTranslateForm. lblTitulo must still hold the "Título" it had been given
// by the time of the throw.
template <class Form, class Error>
void ExpectErrorStopsTheRest(const char* what) {
  Form form;
  EXPECT_THROW(LcTranslateForm(&form), Error) << what;
  EXPECT_EQ(form.Caption("lblTitulo"), "Título") << what;  // the records after it were not applied
}

// A non-integer index raises EConvertError, an item of a string list raises EInvalidCast, and an
// item past the end raises EListError.
TEST_F(TranslateFormTest, BadIndexNonCollectionAndItemOutOfRangeRaise) {
  Load(1046);
  ExpectErrorStopsTheRest<TfrmErroIndice, platform::EConvertError>("index that is no integer");
  ExpectErrorStopsTheRest<TfrmErroColecao, platform::EInvalidCast>("item of a string list");
  ExpectErrorStopsTheRest<TfrmErroItem, platform::EListError>("item past the end");
}

}  // namespace
