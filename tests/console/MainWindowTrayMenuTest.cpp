// The tray icon's presses as the shell sends them to the window, the tray
// menu they open and its entries, and the window's own buttons.
#include <QAbstractButton>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <functional>
#include <vector>

#include "MainWindowFixture.h"
#include "MessageLoop.h"
#include "platform/shell/ShellNotifyIcon.h"
#include "support/WaitFor.h"

namespace vc::test {
namespace {

using namespace vc::platform;
using vc::console::TfrmPrincipal;

const char16_t kCloseRefusal[] = u"É necessário parar a transmissão para finalizar o sistema";

// The menu must not open sooner than this after a right press.
constexpr qint64 kPopupDelayMs = 200;

class TrayMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Records the time since the last right press each time the menu opens; an empty list means
    // the menu has not opened yet.
    QObject::connect(Menu(), &QMenu::aboutToShow, [this] { openedAt.push_back(sincePress.elapsed()); });
  }
  void TearDown() override {
    // Closes any open menu so it does not carry over into the next test.
    Menu()->hide();
    MainWindowTest::TearDown();
  }

  QMenu* Menu() const { return form->PopupTrayIcon->Menu(); }
  // A mouse press on the tray icon, as the shell reports it to the window.
  void Press(LPARAM mouseMessage) { form->WndProc(WM_USER, 1, mouseMessage); }
  void RightPress() {
    // Started before the press, so each recorded opening time measures the delay.
    sincePress.start();
    Press(WM_RBUTTONDOWN);
  }
  // The hide/restore entry is the menu's third action; the close entry is the fifth.
  QAction* HideRestoreAction() const { return Menu()->actions().at(2); }
  void Click(TControl* button) { static_cast<QAbstractButton*>(button->Widget())->click(); }

  QElapsedTimer sincePress;
  std::vector<qint64> openedAt;
};

TEST_F(TrayMenuTest, RightThenLeftPressTogglesTheWindowAtOnceAndOpensTheMenuAfterTheRightPress) {
  form->Show();
  RightPress();
  // The left press toggles the window at once, while the right press only arms TimerPopup.
  Press(WM_LBUTTONDOWN);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(openedAt.empty());
  ASSERT_TRUE(WaitFor([&] { return !openedAt.empty(); }));
  EXPECT_GE(openedAt[0], kPopupDelayMs);
  EXPECT_TRUE(Menu()->isVisible());
  // The timer is off once the menu has opened, so it fires only once per press.
  EXPECT_FALSE(form->TimerPopup->Enabled());
}

TEST_F(TrayMenuTest, TwoRightPressesOpenTheMenuOnce) {
  RightPress();
  RunEventLoopFor(kPopupDelayMs / 2);
  // A second press halfway through the delay must not open the menu a second time.
  Press(WM_RBUTTONDOWN);
  ASSERT_TRUE(WaitFor([&] { return !openedAt.empty(); }));
  // Waits two more delays so that a late second opening would be caught.
  RunEventLoopFor(2 * kPopupDelayMs);
  EXPECT_EQ(openedAt.size(), 1u);
}

TEST_F(TrayMenuTest, OtherMouseMessagesAreIgnored) {
  form->Show();
  // Mouse message values other than the right and left press must change nothing.
  for (LPARAM message : {LPARAM{0x202}, LPARAM{WM_LBUTTONDBLCLK}, LPARAM{0x205}, LPARAM{0x200}, LPARAM{WM_MBUTTONDOWN}})
    Press(message);
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(form->TimerPopup->Enabled());
}

TEST_F(TrayMenuTest, TheMenuOpensWhereThePointerIsWhenTheDelayEnds) {
  QCursor::setPos(40, 40);
  RightPress();
  // The pointer moves after the press, so the menu's place shows where the pointer was when the
  // delay ended.
  QCursor::setPos(300, 200);
  ASSERT_TRUE(WaitFor([&] { return !openedAt.empty(); }));
  EXPECT_EQ(Menu()->pos(), QPoint(300, 200));
}

// Hidden: "Restaurar" with image 2 shows the window; shown: "Ocultar" with
// image 1 hides it; the captions come from the labels as they are then.
TEST_F(TrayMenuTest, HideRestoreEntryFollowsTheWindowsVisibility) {
  const struct {
    bool shownBefore;
    const char* label;
    UnicodeString caption;
    int image;
  } rounds[] = {
      {false, "lblRestaurar", "Restaurar", 2},
      {true, "lblOcultar", "Ocultar", 1},
      {false, "lblRestaurar", "Restore", 2},
  };
  // The third round sets another caption to show that the caption is read from the label at popup
  // time.
  for (const auto& round : rounds) {
    form->SetVisible(round.shownBefore);
    static_cast<TLabel*>(form->FindComponent(round.label))->SetCaption(round.caption);
    // Cleared so the wait sees this round's opening, not an earlier one.
    openedAt.clear();
    RightPress();
    ASSERT_TRUE(WaitFor([&] { return !openedAt.empty(); })) << round.label;
    EXPECT_EQ(form->MenuOcultar_Restaurar->Caption(), round.caption);
    EXPECT_EQ(form->MenuOcultar_Restaurar->ImageIndex(), round.image);
    EXPECT_EQ(HideRestoreAction()->text(), round.caption);
    // The icons are compared as rendered 16-pixel images.
    EXPECT_EQ(HideRestoreAction()->icon().pixmap(16, 16).toImage(),
              QIcon(form->ListaImagemTray->Image(round.image)).pixmap(16, 16).toImage());
    HideRestoreAction()->trigger();
    EXPECT_EQ(form->Visible(), !round.shownBefore) << round.label;
    Menu()->hide();
  }
}

TEST_F(TrayMenuTest, HideButtonHidesTheWindowAndKeepsTheTrayIcon) {
  form->Show();
  Click(form->BOcultar);
  EXPECT_FALSE(form->Visible());
  // Hiding the window keeps tray icon 1 registered, and a left press then shows the window again.
  EXPECT_NE(NotificationAreaIcon(form, 1), nullptr);
  Press(WM_LBUTTONDOWN);
  EXPECT_TRUE(form->Visible());
}

// The window's close button and the menu's close entry end the program
// unless a broadcast runs, when the refusal ends them before the terminate request.
TEST_F(TrayMenuTest, ClosingEndsTheProgramWhenIdleAndIsRefusedWhileBroadcasting) {
  const struct {
    const char* way;
    std::function<void(TfrmPrincipal*)> close;
  } ways[] = {
      {"BSair", [this](TfrmPrincipal* f) { Click(f->BSair); }},
      {"Fechar1",
       [](TfrmPrincipal* f) {
         // Opens the menu so that its actions exist before the close entry is triggered.
         f->PopupTrayIcon->Popup(10, 10);
         f->PopupTrayIcon->Menu()->actions().at(4)->trigger();
       }},
  };
  for (const auto& way : ways) {
    for (bool broadcasting : {true, false}) {
      boxes.boxes.clear();
      form->Show();
      form->FBroadcasting = broadcasting;
      LoopLog log;
      // The close runs inside the message loop. exit(7) ends the loop afterwards when the close
      // has not, and LoopLog records a "quit" only for a real end request.
      RunLoop([&] {
        way.close(form);
        QApplication::exit(7);
      });
      // The close entry can leave the menu open, so it is hidden before the next round.
      Menu()->hide();
      if (broadcasting) {
        EXPECT_TRUE(log.steps.isEmpty()) << way.way;
        ASSERT_EQ(boxes.boxes.size(), 1u) << way.way;
        // One message box with the refusal text, and the window and the broadcast flag stay as
        // they were.
        EXPECT_EQ(boxes.boxes[0].Text, QString::fromUtf16(kCloseRefusal)) << way.way;
        EXPECT_TRUE(form->Visible()) << way.way;
        EXPECT_TRUE(form->FBroadcasting) << way.way;
      } else {
        EXPECT_EQ(log.steps, QStringList{"quit"}) << way.way;
        EXPECT_TRUE(boxes.boxes.empty()) << way.way;
        EXPECT_FALSE(form->Visible()) << way.way;
      }
    }
  }
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));  // the refusal's silent abort is no error
}

}  // namespace
}  // namespace vc::test
