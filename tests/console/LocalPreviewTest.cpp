// The audio monitor and video preview switches: their links by source kind
// and their re-application from the stored values.
#include "MainWindowFixture.h"
#include "console/LocalPreview.h"

namespace vc::test {
namespace {

using namespace vc::platform;
using console::TfrmPrincipal;

// The two upstream pins a source kind maps to: the one the monitor output links to and the one the
// display links to.
struct Sources {
  AudioSourcePin* sound;  // nullptr: the monitor stays unlinked
  VideoSourcePin* pictures;
};

// Mirrors the expected mapping by exact, case-sensitive match: "D" gives the capture player's
// audio and video pins, "A" gives the file player's, and any other string, including "", "d" and
// "X", gives the screen-capture player's video pin with no audio pin.
Sources SourcesOf(TfrmPrincipal& form, const QString& kind) {
  if (kind == QLatin1String("D"))
    return {&form.PlayerCapturaVideo->AudioOutputPin(), &form.PlayerCapturaVideo->OutputPin()};
  if (kind == QLatin1String("A"))
    return {&form.PlayerVideoArquivo->AudioOutputPin(), &form.PlayerVideoArquivo->OutputPin()};
  return {nullptr, &form.PlayerCapturaTela->OutputPin()};
}

// Checks that the flag, the output link and which button of the pair is visible all agree with one
// on/off state; off must leave the output unlinked rather than linked to the expected source.
void ExpectMonitor(TfrmPrincipal& form, bool on, AudioSourcePin* sound) {
  EXPECT_EQ(form.iSomAtivo, on ? 1 : 0);
  EXPECT_EQ(form.SaidaSom->InputPin().Source(), on ? sound : nullptr);
  EXPECT_EQ(form.BSomAtivo->Visible(), on);
  EXPECT_EQ(form.BSomDesativo->Visible(), !on);
}

// Works as ExpectMonitor does for the preview, and also checks the display panel's visibility and
// the display's enabled state, which both follow the switch.
void ExpectPreview(TfrmPrincipal& form, bool on, VideoSourcePin* pictures) {
  EXPECT_EQ(form.iVideoAtivo, on ? 1 : 0);
  EXPECT_EQ(form.DisplayVideo->InputPin().Source(), on ? pictures : nullptr);
  EXPECT_EQ(form.BVideoAtivado->Visible(), on);
  EXPECT_EQ(form.BVideoDesativado->Visible(), !on);
  EXPECT_EQ(form.PDisplayVideo->Visible(), on);
  EXPECT_EQ(form.DisplayVideo->Enabled(), on);
}

TEST_F(MainWindowTest, ReapplicationFollowsTheStoredValueAndTheSourceKind) {
  // Six kinds times three stored values: any non-zero stored value, 2 as well as 1, must count as
  // on, and the flag afterwards must read 1, not the stored 2.
  for (const char* kind : {"D", "A", "T", "", "d", "X"}) {
    for (const std::int32_t stored : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "kind \"" << kind << "\", stored " << stored);
      form->sTipoEntradaDados = QString::fromLatin1(kind);
      form->iSomAtivo = stored;
      form->iVideoAtivo = stored;
      console::ReapplyMonitorAndPreview(*form);
      const Sources sources = SourcesOf(*form, form->sTipoEntradaDados);
      ExpectMonitor(*form, stored != 0, sources.sound);
      ExpectPreview(*form, stored != 0, sources.pictures);
    }
  }
}

// Pressing the visible "on" button switches off, and the "off" button switches back on; the file
// player ("A") is the source either way.
TEST_F(MainWindowTest, EachButtonOfAPairTogglesItsSwitch) {
  form->sTipoEntradaDados = QStringLiteral("A");
  form->iSomAtivo = 1;
  form->iVideoAtivo = 1;
  const Sources sources = SourcesOf(*form, form->sTipoEntradaDados);

  form->BSomAtivo->Click();
  ExpectMonitor(*form, false, sources.sound);
  form->BSomDesativo->Click();
  ExpectMonitor(*form, true, sources.sound);

  form->BVideoAtivado->Click();
  ExpectPreview(*form, false, sources.pictures);
  form->BVideoDesativado->Click();
  ExpectPreview(*form, true, sources.pictures);
}

// Saving another kind relinks nothing; the next toggle follows the new kind.
TEST_F(MainWindowTest, LinksFollowTheKindAtTheNextToggle) {
  form->sTipoEntradaDados = QStringLiteral("A");
  form->iVideoAtivo = 0;
  // With the preview off, one direct handler call turns it on and links the file player's output.
  form->BVideoAtivadoClick(form);
  form->sTipoEntradaDados = QStringLiteral("T");
  // Changing the kind afterwards leaves the existing link untouched.
  EXPECT_EQ(form->DisplayVideo->InputPin().Source(), &form->PlayerVideoArquivo->OutputPin());
  // Two calls: off, then on again, which relinks from the kind now stored, "T", to the
  // screen-capture output.
  form->BVideoAtivadoClick(form);
  form->BVideoAtivadoClick(form);
  EXPECT_EQ(form->DisplayVideo->InputPin().Source(), &form->PlayerCapturaTela->OutputPin());
}

// After a stop the panel is hidden with the preview still on: one click turns
// it off, the next links it again and shows the panel.
TEST_F(MainWindowTest, PreviewAfterAStopComesBackWithTwoClicks) {
  form->sTipoEntradaDados = QStringLiteral("A");
  form->iVideoAtivo = 1;
  // Marks a broadcast as running so that BAtivarClick takes the stop branch.
  form->FBroadcasting = true;
  form->BAtivarClick(form);  // the stop road
  ASSERT_FALSE(form->PDisplayVideo->Visible());
  EXPECT_EQ(form->iVideoAtivo, 1);
  EXPECT_TRUE(form->BVideoAtivado->Visible());

  form->BVideoAtivado->Click();
  // Off means unlinked whatever the kind, so the expected source given for the off state is never
  // compared.
  ExpectPreview(*form, false, nullptr);
  form->BVideoDesativado->Click();
  ExpectPreview(*form, true, &form->PlayerVideoArquivo->OutputPin());
}

}  // namespace
}  // namespace vc::test
