/*
 * Tests the Shell_NotifyIconA emulation on QSystemTrayIcon: add, modify and delete keyed by window
 * and uID, refusals of bad input, and tray activations turned into the record's callback message
 * sent to the window's WndProc. The fixture builds a V1-sized record for uID 7 with message, icon
 * and tip flags. TearDown deletes it so no icon outlives a test, and ignores the result because
 * some tests never add.
 */
#include "platform/shell/ShellNotifyIcon.h"

#include <QPixmap>
#include <QSystemTrayIcon>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace vc::platform {
namespace {

struct Message {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Message&) const = default;
};

class RecordingWindow final : public MessageReceiver {
 public:
  void WndProc(UINT message, WPARAM wParam, LPARAM lParam) override { received.push_back({message, wParam, lParam}); }
  std::vector<Message> received;
};

HICON filledIcon(Qt::GlobalColor color) {
  QPixmap picture(16, 16);
  picture.fill(color);
  return HICON(QIcon(picture));
}

class ShellNotifyIconTest : public ::testing::Test {
 protected:
  ShellNotifyIconTest() {
    // Only this record size is accepted; 504 is refused below.
    record_.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record_.hWnd = &window_;
    record_.uID = 7;
    record_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record_.uCallbackMessage = WM_USER;
    record_.hIcon = filledIcon(Qt::red);
    // Byte 0xE3 must come out as ã, so the tip is read in a single-byte encoding, not as UTF-8.
    setTip("Transmiss\xE3o");
  }
  void TearDown() override { Shell_NotifyIconA(NIM_DELETE, &record_); }

  void setTip(const char* tip) {
    record_.szTip.fill('\0');
    // Copies at most size - 1 bytes into the zero-filled array, so the tip stays terminated.
    std::strncpy(record_.szTip.data(), tip, record_.szTip.size() - 1);
  }
  QSystemTrayIcon* shown() { return NotificationAreaIcon(&window_, 7); }

  RecordingWindow window_;
  NOTIFYICONDATAA record_;
};

TEST_F(ShellNotifyIconTest, AddShowsTheIconAndTipOnce) {
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &record_));
  ASSERT_NE(shown(), nullptr);
  EXPECT_TRUE(HICON(shown()->icon()) == record_.hIcon);
  EXPECT_EQ(shown()->toolTip(), QStringLiteral("Transmissão"));
  EXPECT_TRUE(shown()->isVisible());
  // A second add for the same window and id is refused.
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &record_));
}

TEST_F(ShellNotifyIconTest, ModifyChangesOnlyWhatTheFlagsName) {
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &record_));
  const HICON first = record_.hIcon;
  record_.hIcon = filledIcon(Qt::blue);
  // With only NIF_TIP set, the new icon in the record must be ignored.
  record_.uFlags = NIF_TIP;
  setTip("Vistacast");
  EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &record_));
  EXPECT_TRUE(HICON(shown()->icon()) == first);
  EXPECT_EQ(shown()->toolTip(), QStringLiteral("Vistacast"));

  record_.uFlags = NIF_ICON;
  EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &record_));
  EXPECT_TRUE(HICON(shown()->icon()) == record_.hIcon);
}

TEST_F(ShellNotifyIconTest, RefusesWhatItCannotDo) {
  EXPECT_FALSE(Shell_NotifyIconA(NIM_MODIFY, &record_));
  EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &record_));
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, nullptr));
  record_.cbSize = 504;
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &record_));
  record_.cbSize = NOTIFYICONDATAA_V1_SIZE;
  EXPECT_FALSE(Shell_NotifyIconA(3, &record_));
  EXPECT_EQ(shown(), nullptr);
}

TEST_F(ShellNotifyIconTest, DeleteTakesTheIconAway) {
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &record_));
  // Delete ignores uFlags; window and id alone pick the icon.
  record_.uFlags = 0;
  EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &record_));
  EXPECT_EQ(shown(), nullptr);
}

TEST_F(ShellNotifyIconTest, ButtonPressesReachTheWindowAsTheCallbackMessage) {
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &record_));
  emit shown()->activated(QSystemTrayIcon::Trigger);
  emit shown()->activated(QSystemTrayIcon::Context);
  emit shown()->activated(QSystemTrayIcon::DoubleClick);
  emit shown()->activated(QSystemTrayIcon::Unknown);
  // wParam carries the uID and lParam the button message; the Unknown activation sends nothing, so
  // only three arrive.
  EXPECT_EQ(window_.received, (std::vector<Message>{{WM_USER, 7, WM_LBUTTONDOWN},
                                                    {WM_USER, 7, WM_RBUTTONDOWN},
                                                    {WM_USER, 7, WM_LBUTTONDBLCLK}}));
  EXPECT_EQ(WM_LBUTTONDOWN, 0x201u);
  EXPECT_EQ(WM_RBUTTONDOWN, 0x204u);
}

TEST_F(ShellNotifyIconTest, IconWithoutCallbackMessageSendsNothing) {
  record_.uFlags = NIF_ICON | NIF_TIP;
  ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &record_));
  emit shown()->activated(QSystemTrayIcon::Trigger);
  // Without NIF_MESSAGE there is no callback message, so an activation sends nothing.
  EXPECT_TRUE(window_.received.empty());
}

}  // namespace
}  // namespace vc::platform
