// The program entry as the executable runs it: one titled main window shown
// with its tray icon, until the desktop session ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <csignal>

#include "console/ProgramMain.h"
#include "console/TfrmPrincipal.h"
#include "platform/shell/ShellNotifyIcon.h"
#include "support/TempFolder.h"

namespace vc::test {
namespace {

using namespace vc::platform;
using vc::console::frmPrincipal;

TEST(ProgramMain, RunsOneTitledMainWindowUntilTheSessionEnds) {
  TempProgramFolder folder;
  QStringList seen;
  HWND window = nullptr;
  QTimer::singleShot(0, qApp, [&] {
    window = frmPrincipal;
    seen << Application->Title() << (Application->MainForm() == frmPrincipal ? "main form" : "other form")
         << (frmPrincipal->Visible() ? "shown" : "hidden")
         << (NotificationAreaIcon(window, 1) != nullptr ? "tray icon" : "no tray icon");
    std::raise(SIGTERM);
  });
  vc::console::ProgramMain();

  EXPECT_EQ(seen, (QStringList{"Vistacast", "main form", "shown", "tray icon"}));
  EXPECT_EQ(NotificationAreaIcon(window, 1), nullptr);
  EXPECT_EQ(frmPrincipal, nullptr);
  EXPECT_EQ(Application->ComponentCount(), 0);
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));
}

}  // namespace
}  // namespace vc::test
