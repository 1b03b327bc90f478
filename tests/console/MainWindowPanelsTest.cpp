// The about and information panels: which panel each button shows, hides and
// brings to the top of the display area, and the about text that moves
// exactly while it is shown.
#include <QAbstractButton>
#include <algorithm>

#include "MainWindowFixture.h"

namespace vc::test {
namespace {

using namespace vc::platform;

class PanelsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    form->Show();
  }
  void Click(TControl* button) { static_cast<QAbstractButton*>(button->Widget())->click(); }
  // The panel's place in the display area's stack, 0 at the bottom.
  int StackPlace(TControl* panel) const {
    QWidgetList stack;
    for (TControl* p : {static_cast<TControl*>(form->PInfo), static_cast<TControl*>(form->PSobre),
                        static_cast<TControl*>(form->PDisplayVideo), static_cast<TControl*>(form->ScrollBoxConfig)})
      stack.append(p->Widget());
    std::sort(stack.begin(), stack.end(), [&](QWidget* a, QWidget* b) {
      return form->Widget()->children().indexOf(a) < form->Widget()->children().indexOf(b);
    });
    return static_cast<int>(stack.indexOf(panel->Widget()));
  }
};

TEST_F(PanelsTest, TheAboutTextIsWhiteElevenPixelVerdanaOnBlackAndStill) {
  EXPECT_EQ(form->Scroll->Widget()->font().family(), "Verdana");
  EXPECT_EQ(form->Scroll->Widget()->font().pixelSize(), 11);
  EXPECT_EQ(form->Scroll->Font()->Color(), clWhite);
  EXPECT_EQ(form->Scroll->Color(), clBlack);
  EXPECT_EQ(form->Scroll->Lines()->Strings(0), "Vistacast");
  EXPECT_GT(form->Scroll->Lines()->Count(), 5);
  EXPECT_FALSE(form->Scroll->Scroll());
  EXPECT_FALSE(form->Scroll->Moving());
}

TEST_F(PanelsTest, AboutButtonShowsTheMovingTextOnTopThenHidesAndStopsIt) {
  form->ScrollBoxConfig->Show();
  Click(form->BSobre);
  EXPECT_TRUE(form->PSobre->Visible());
  EXPECT_TRUE(form->Scroll->Scroll());
  EXPECT_TRUE(form->Scroll->Moving());
  EXPECT_FALSE(form->PInfo->Visible());
  EXPECT_FALSE(form->ScrollBoxConfig->Visible());
  EXPECT_EQ(StackPlace(form->PSobre), 3);

  Click(form->BSobre);
  EXPECT_FALSE(form->PSobre->Visible());
  EXPECT_FALSE(form->Scroll->Scroll());
  EXPECT_FALSE(form->Scroll->Moving());
  EXPECT_FALSE(form->PInfo->Visible());
}

TEST_F(PanelsTest, InfoButtonTogglesTheInformationPanelAndRemembersItsChoice) {
  ASSERT_TRUE(form->PInfo->Visible());
  EXPECT_FALSE(form->FInfoVisible);
  for (bool shown : {false, true, false}) {
    Click(form->BInfo);
    EXPECT_EQ(form->PInfo->Visible(), shown);
    EXPECT_EQ(form->FInfoVisible, shown);
  }
}

TEST_F(PanelsTest, InfoButtonWhileTheAboutPanelIsShownHidesItAndItsTextStops) {
  Click(form->BSobre);
  ASSERT_FALSE(form->PInfo->Visible());
  Click(form->BInfo);
  EXPECT_FALSE(form->PSobre->Visible());
  EXPECT_FALSE(form->Scroll->Moving());
  EXPECT_TRUE(form->PInfo->Visible());
  EXPECT_TRUE(form->FInfoVisible);
  EXPECT_EQ(StackPlace(form->PInfo), 3);
}

// The settings panel is only hidden: its capture and its tuner timer stay as
// they were; the preview panel is not touched.
TEST_F(PanelsTest, PanelButtonsHideTheSettingsPanelOnlyAndLeaveThePreview) {
  for (TControl* button : {static_cast<TControl*>(form->BSobre), static_cast<TControl*>(form->BInfo)}) {
    for (bool previewShown : {true, false}) {
      form->ScrollBoxConfig->Show();
      form->PDisplayVideo->SetVisible(previewShown);
      form->TimerAtualizaInformacao->SetEnabled(true);
      Click(button);
      EXPECT_FALSE(form->ScrollBoxConfig->Visible()) << button->Name().toStdString();
      EXPECT_TRUE(form->TimerAtualizaInformacao->Enabled()) << button->Name().toStdString();
      EXPECT_EQ(form->PDisplayVideo->Visible(), previewShown) << button->Name().toStdString();
    }
  }
}

}  // namespace
}  // namespace vc::test
