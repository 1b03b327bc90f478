/*
 * Drives BroadcastTrayIcon with four solid-colour frames and a black window icon. SetUp adds the
 * tray entry for a receiver window, and TearDown removes it and clears the application icon.
 * frameShown reads both the tray and the application icon back to find the frame they share. The
 * tests cover the record written on add, the four-frame cycle on timer steps, ShowFirstFrame
 * keeping the counter, and removal.
 */
#include "console/BroadcastTrayIcon.h"

#include <QPixmap>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

namespace vc::console {
namespace {

using namespace vc::platform;

// Each frame gets a distinct colour, so icons can be told apart when compared.
HICON filledIcon(Qt::GlobalColor color) {
  QPixmap picture(32, 32);
  picture.fill(color);
  return HICON(QIcon(picture));
}

// Only the window's address is used, as the record's hWnd and as the key for looking up the tray
// entry.
class Window final : public MessageReceiver {
 public:
  void WndProc(UINT, WPARAM, LPARAM) override {}
};

class BroadcastTrayIconTest : public ::testing::Test {
 protected:
  void SetUp() override { tray_.Add(&window_, windowIcon_); }
  void TearDown() override {
    tray_.Remove();
    // The application icon is reset so that no icon carries over into the next test.
    SetApplicationIcon(HICON());
  }

  // The frame (1 to 4) that both the tray and the application show, 0 when
  // they show none of them or differ.
  int frameShown() {
    // ID 1 is the uID that the record holds.
    const HICON trayIcon(NotificationAreaIcon(&window_, 1)->icon());
    for (int frame = 1; frame <= 4; ++frame)
      if (trayIcon == frames_[frame - 1] && ApplicationIcon() == frames_[frame - 1]) return frame;
    return 0;
  }

  Window window_;
  const HICON windowIcon_ = filledIcon(Qt::black);
  const BroadcastTrayIcon::Frames frames_ = {filledIcon(Qt::red), filledIcon(Qt::green), filledIcon(Qt::blue),
                                             filledIcon(Qt::yellow)};
  BroadcastTrayIcon tray_{frames_};
};

TEST_F(BroadcastTrayIconTest, AddsTheRecordOfTheProgramsOneIcon) {
  const NOTIFYICONDATAA& record = tray_.FTrayIconData();
  EXPECT_EQ(record.cbSize, 88u);
  EXPECT_EQ(record.hWnd, &window_);
  EXPECT_EQ(record.uID, 1u);
  EXPECT_EQ(record.uFlags, 7u);
  EXPECT_EQ(record.uCallbackMessage, 0x400u);
  EXPECT_TRUE(record.hIcon == windowIcon_);
  const std::string tip(record.szTip.data(), record.szTip.size());
  // The 64-character tip buffer holds "Vistacast" (9 characters) followed by 55 NUL bytes.
  EXPECT_EQ(tip, std::string("Vistacast") + std::string(64 - 9, '\0'));

  const QSystemTrayIcon* shown = NotificationAreaIcon(&window_, 1);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->toolTip(), QStringLiteral("Vistacast"));
  EXPECT_TRUE(HICON(shown->icon()) == windowIcon_);
  // The counter stays at 0 until the first step.
  EXPECT_EQ(tray_.FIconFrame(), 0);
}

TEST_F(BroadcastTrayIconTest, StepsRunThroughTheFourFramesAndStartAgain) {
  tray_.ShowFirstFrame();
  EXPECT_EQ(frameShown(), 1);
  std::vector<int> shown;
  for (int step = 0; step < 5; ++step) {
    // From counter 0, the first step shows frame 1 again. The fifth step wraps from 4 back to 1.
    tray_.TimerIconeTimer();
    EXPECT_EQ(tray_.FIconFrame(), frameShown());
    shown.push_back(frameShown());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST_F(BroadcastTrayIconTest, StopShowsFrameOneAndTheNextBroadcastGoesOnFromTheFrameShownLast) {
  // Three steps leave the counter at 3. ShowFirstFrame shows frame 1 without changing it, so the
  // next step shows frame 4.
  for (int step = 0; step < 3; ++step) tray_.TimerIconeTimer();
  tray_.ShowFirstFrame();
  EXPECT_EQ(frameShown(), 1);
  EXPECT_EQ(tray_.FIconFrame(), 3);
  tray_.TimerIconeTimer();
  EXPECT_EQ(frameShown(), 4);
}

TEST_F(BroadcastTrayIconTest, RemovingClearsTheFlagsAndTakesTheIconAway) {
  tray_.Remove();
  // Removing sets the record's flags to 0 and takes the tray entry away.
  EXPECT_EQ(tray_.FTrayIconData().uFlags, 0u);
  EXPECT_EQ(NotificationAreaIcon(&window_, 1), nullptr);
}

}  // namespace
}  // namespace vc::console
