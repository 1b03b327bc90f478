// The main window's life: the tray icon from creation to destruction, the
// refusal to close while broadcasting, the end of the desktop session, the
// order of the destruction steps and the error log of unhandled exceptions.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSystemTrayIcon>
#include <QTimer>
#include <csignal>

#include "MainWindowFixture.h"
#include "MessageLoop.h"
#include "platform/shell/ShellNotifyIcon.h"
#include "support/WaitFor.h"

namespace vc::test {
namespace {

using namespace vc::platform;
using vc::console::TfrmPrincipal;

// The expected message texts; the refusal equals lblNecessarioPararTransmissaoFinalizarSistema's
// design caption.
const char16_t kCloseRefusal[] = u"É necessário parar a transmissão para finalizar o sistema";
const char16_t kShutdownNotice[] = u"É necessário parar a transmissão antes de desligar o Windows!";

// Renders an icon at 32 by 32 in one pixel format so that images from different sources compare
// pixel by pixel.
QImage IconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(MainWindowTest, TrayIconIsAddedAtCreationShowingTheFirstFrame) {
  const NOTIFYICONDATAA& record = form->FTrayIcon->FTrayIconData();
  EXPECT_EQ(record.cbSize, 88u);
  EXPECT_EQ(record.hWnd, form);
  EXPECT_EQ(record.uID, 1u);
  EXPECT_EQ(record.uFlags, 7u);
  // The tray record names the window itself as its owner, with id 1 and WM_USER as the message
  // sent back on tray events.
  EXPECT_EQ(record.uCallbackMessage, WM_USER);
  EXPECT_STREQ(record.szTip.data(), "Vistacast");

  // Looks up the shown tray icon by the same owner and id pair that the record holds.
  const QSystemTrayIcon* icon = NotificationAreaIcon(form, 1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), "Vistacast");
  const QImage firstFrame = QImage(":/icons/ONAIR1/32.png").convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(IconImage(icon->icon()), firstFrame);
  // The application icon shows the first animation frame too, while the window's own icon is the
  // main icon.
  EXPECT_EQ(IconImage(ApplicationIcon().Icon()), firstFrame);
  EXPECT_EQ(IconImage(form->Widget()->windowIcon()),
            QImage(":/icons/MAINICON/32.png").convertToFormat(QImage::Format_ARGB32));
}

TEST_F(MainWindowTest, TrayIconPressesReachTheWindow) {
  QSystemTrayIcon* icon = NotificationAreaIcon(form, 1);
  ASSERT_NE(icon, nullptr);
  form->Show();
  // A Trigger press hides the shown window, and the next press shows it again.
  emit icon->activated(QSystemTrayIcon::Trigger);
  EXPECT_FALSE(form->Visible());
  emit icon->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(form->Visible());

  EXPECT_FALSE(form->TimerPopup->Enabled());
  // A Context press starts TimerPopup instead of opening the menu at once.
  emit icon->activated(QSystemTrayIcon::Context);
  EXPECT_TRUE(form->TimerPopup->Enabled());
}

// Both ways must show exactly one box and leave the window up and broadcasting; the form's Close
// surfaces the refusal as EAbort, and the system close must not throw.
TEST_F(MainWindowTest, ClosingWhileBroadcastingIsRefusedWithTheNoticeWhateverTheWay) {
  const struct {
    const char* way;
    std::function<void(TfrmPrincipal*)> close;
  } ways[] = {
      {"the form's Close", [](TfrmPrincipal* f) { EXPECT_THROW(f->Close(), EAbort); }},
      {"the system's close", [](TfrmPrincipal* f) { f->Widget()->close(); }},
  };
  form->Show();
  form->FBroadcasting = true;
  for (const auto& way : ways) {
    // Cleared for each way so that the count covers that way alone.
    boxes.boxes.clear();
    way.close(form);
    ASSERT_EQ(boxes.boxes.size(), 1u) << way.way;
    EXPECT_EQ(boxes.boxes[0].Text, QString::fromUtf16(kCloseRefusal)) << way.way;
    EXPECT_EQ(boxes.boxes[0].Caption, "Vistacast") << way.way;
    EXPECT_EQ(boxes.boxes[0].Icon(), unsigned(MB_ICONINFORMATION)) << way.way;
    EXPECT_EQ(boxes.boxes[0].Buttons(), unsigned(MB_OK)) << way.way;
    EXPECT_TRUE(form->Visible()) << way.way;
    EXPECT_TRUE(form->FBroadcasting) << way.way;
  }
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));  // the silent abort is no error
}

TEST_F(MainWindowTest, CloseRefusalReadsItsLabelAtTheMomentOfUse) {
  form->FBroadcasting = true;
  // A caption changed after creation shows in the box, so the text is read at the moment the close
  // is refused.
  form->lblNecessarioPararTransmissaoFinalizarSistema->SetCaption("Stop the broadcast first");
  EXPECT_THROW(form->Close(), EAbort);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, "Stop the broadcast first");
}

TEST_F(MainWindowTest, ClosingWhileIdleShowsNothingAndClosesTheWindow) {
  form->Show();
  form->Close();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_FALSE(form->Visible());
}

TEST_F(MainWindowTest, EndOfSessionWhileIdleEndsTheLoopWithoutNotice) {
  LoopLog log;
  form->Show();
  // SIGTERM ends the session here; a 0 result with only "quit" logged means the loop ended
  // normally.
  EXPECT_EQ(RunLoop([] { std::raise(SIGTERM); }), 0);
  EXPECT_EQ(log.steps, QStringList{"quit"});
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainWindowTest, EndOfSessionWhileBroadcastingShowsTheNoticeAndKeepsRunning) {
  LoopLog log;
  form->Show();
  form->FBroadcasting = true;
  // This timer polls every 10 ms and exits the loop with 7 once a box is recorded; the 7 sets that
  // exit apart from a normal quit.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!boxes.boxes.empty()) QApplication::exit(7);
  });
  watch.start(10);
  EXPECT_EQ(RunLoop([] { std::raise(SIGTERM); }), 7);
  // No "quit" step is logged: the loop kept running until the watch timer ended it.
  EXPECT_TRUE(log.steps.isEmpty());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, QString::fromUtf16(kShutdownNotice));
  EXPECT_EQ(boxes.boxes[0].Caption, "Vistacast");
  EXPECT_EQ(boxes.boxes[0].Icon(), unsigned(MB_ICONINFORMATION));
  EXPECT_TRUE(form->Visible());
}

TEST_F(MainWindowTest, DestructionSavesRemovesTheTrayIconProcessesQueuedMessagesThenEndsTheLoop) {
  LoopLog log;
  const HWND window = form;
  form->sNome = QStringLiteral("Radio Teste");
  // Looks in the saved file for the exact CRLF line written from sNome.
  const auto settingsState = [&] {
    QFile settings(folder.file("Vistacast.ini"));
    return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("sNome=Radio Teste\r\n")
               ? "settings saved"
               : "settings not saved";
  };
  const auto trayState = [window] { return NotificationAreaIcon(window, 1) != nullptr ? "icon shown" : "icon gone"; };
  // The call is queued before Free and logs what it finds when the loop runs it; the expected log
  // puts it, with the settings saved and the icon gone, before "quit".
  const int result = RunLoop([&] {
    QMetaObject::invokeMethod(
        qApp, [&] { log.steps.append(QStringLiteral("queued message, %1, %2").arg(settingsState(), trayState())); },
        Qt::QueuedConnection);
    Free(form);
    form = nullptr;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(log.steps, (QStringList{"queued message, settings saved, icon gone", "quit"}));
}

TEST_F(MainWindowTest, SettingsAreLoadedAtCreationSoThatTheSaveAtDestructionKeepsThem) {
  EXPECT_TRUE(form->FSettingsLoaded);
  EXPECT_EQ(form->sKbps, "109");  // the default file, written at creation
  // Freeing here saves the defaults, which the file written below then replaces.
  Free(form);
  form = nullptr;

  QFile settings(folder.file("Vistacast.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
  settings.write(
      "[Config]\r\nsNome=Radio Teste\r\nsUsuario=radioteste\r\nsKbps=282\r\nsTipoEntradaDados=T\r\n"
      "[Fonte]\r\nsVideoDevice=Captura de tela\r\n");
  settings.close();
  // The new window must load the hand-written file at creation, so that its save on destruction
  // writes those values back.
  form = new TfrmPrincipal(nullptr);
  EXPECT_EQ(form->sNome, "Radio Teste");
  EXPECT_EQ(form->FProfile, 2);
  Free(form);
  form = nullptr;

  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray saved = settings.readAll();
  for (const char* line : {"sNome=Radio Teste\r\n", "sUsuario=radioteste\r\n", "sKbps=282\r\n",
                           "sTipoEntradaDados=T\r\n", "sVideoDevice=Captura de tela\r\n"})
    EXPECT_TRUE(saved.contains(line)) << line;
}

// A settings file that cannot be written ends the destruction at its first
// step: the tray icon stays and the failure is logged.
TEST_F(MainWindowTest, FailedSettingsSaveLeavesTheTrayIconAndIsLogged) {
  const HWND window = form;
  QFile::remove(folder.file("Vistacast.ini"));
  // A folder under the settings file's name makes the write fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Vistacast.ini"));
  Free(form);
  form = nullptr;
  // The icon is still shown after the failed destruction.
  EXPECT_NE(NotificationAreaIcon(window, 1), nullptr);
  QFile log(folder.file("Erros.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray text = log.readAll();
  EXPECT_TRUE(text.contains("Tipo de Erro...........: EIniFileException\r\n"));
  EXPECT_TRUE(
      text.contains("o..........: Unable to write to " + QFile::encodeName(folder.file("Vistacast.ini")) + "\r\n"));
  // The icon that the failed destruction left behind goes with its record.
  NOTIFYICONDATAA record;
  // Names the left-behind icon by owner window and id, as the record made at creation does, so it
  // does not stay shown after the test.
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = window;
  record.uID = 1;
  Shell_NotifyIconA(NIM_DELETE, &record);
}

TEST_F(MainWindowTest, ExceptionsInTimerHandlersGoToTheErrorLogAndSilentAbortsDoNot) {
  const struct {
    const char* what;
    std::function<void()> raise;
    bool logged;
  } cases[] = {
      {"silent abort", [] { Abort(); }, false},
      {"database error",
       [] { throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset")); }, true},
  };
  const QString logPath = folder.file("Erros.log");
  for (const auto& c : cases) {
    QFile::remove(logPath);
    int ticks = 0;
    // A 1 interval, with the handler disabling the timer on entry, gives one tick per case.
    form->TimerStatus->SetInterval(1);
    form->TimerStatus->SetOnTimer([&](TObject*) {
      form->TimerStatus->SetEnabled(false);
      ++ticks;
      // The handler raises after counting, so the tick is seen even though the handler never
      // returns normally.
      c.raise();
    });
    form->TimerStatus->SetEnabled(true);
    ASSERT_TRUE(WaitFor([&] { return ticks == 1; })) << c.what;
    EXPECT_TRUE(boxes.boxes.empty()) << c.what;
    QFile log(logPath);
    // The silent abort must not create the log; the database error must.
    EXPECT_EQ(log.exists(), c.logged) << c.what;
    if (!c.logged) continue;
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // Only fixed pieces of the entry are checked: its start, the window's caption, and the error's
    // class and message.
    EXPECT_TRUE(text.startsWith("Halvo Zoduzidi - ")) << c.what;
    EXPECT_TRUE(text.contains("\r\nTela...........: Vistacast\r\n")) << c.what;
    EXPECT_TRUE(text.contains("\r\nTipo de Erro...........: EDatabaseError\r\n")) << c.what;
    EXPECT_TRUE(text.contains("o..........: Cannot perform this operation on an empty dataset\r\n")) << c.what;
  }
}

}  // namespace
}  // namespace vc::test
