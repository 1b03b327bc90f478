// The built program started as an operator starts it, from a folder of its
// own holding what the test lays out there, on an X server of the test's
// own: its window must appear, and it must end when the system asks it to.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/ServiceConstants.h"
#include "console/SettingsFieldsPrinter.h"
#include "console/SettingsFileFixture.h"
#include "console/SettingsValue.h"
#include "support/TimeScale.h"
#include "support/Utf16Text.h"
#include "support/program/ChildProcesses.h"
#include "support/program/WindowMapWatch.h"

namespace vc::test {
namespace {

using namespace std::chrono_literals;

// Bounds on a hang, not speed targets: the first start of the web engine and
// the media library is slow on a busy machine.
constexpr auto kWindowDeadline = 60s;
constexpr auto kEndDeadline = 30s;

// The sanitizer builds' suppressions hold for the program as for the test.
// The address checks keep their defaults: the strict string checks take
// xkbcommon's bounded copy of an X keymap name, which only the X platform
// makes, for an overflow.
void PassOnSanitizerOptions(std::vector<std::string>& environment) {
  for (const char* name : {"LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
}

class ProgramRunTest : public SettingsFileTest {
 protected:
  static void SetUpTestSuite() {
    display = new VirtualDisplay;
    bus = new SessionBus;
  }
  static void TearDownTestSuite() {
    delete bus;
    delete display;
  }

  void SetUp() override {
    const QString program = QStringLiteral(VC_PROGRAM);
    ASSERT_TRUE(QFile::copy(program, folder.file("vistacast")));
    ASSERT_TRUE(QFile::copy(QFileInfo(program).path() + "/vistacast.lcf", folder.file("vistacast.lcf")));
  }
  void TearDown() override {
    if (pid_ > 0) End(pid_);
  }

  // Starts the program in the folder; true once its window is mapped. No
  // host outside the machine is reached: every name resolves to nothing.
  bool StartAndWaitForTheWindow() {
    WindowMapWatch watch(display->Name());
    const auto deadline = std::chrono::steady_clock::now() + Scaled(kWindowDeadline);
    std::vector<std::string> environment{
        "DISPLAY=" + display->Name(), "QT_QPA_PLATFORM=xcb", "HOME=" + home_.path().toStdString(),
        "XDG_RUNTIME_DIR=" + home_.path().toStdString(), "DBUS_SESSION_BUS_ADDRESS=" + bus->Address(),
        "QTWEBENGINE_CHROMIUM_FLAGS=--host-resolver-rules=\"MAP * ~NOTFOUND\"", "PATH=/usr/bin:/bin"};
    PassOnSanitizerOptions(environment);
    pid_ = Spawn({folder.file("vistacast").toStdString()}, environment);
    return watch.WaitForMap(deadline);
  }

  // Asks the program to end as the system does at shutdown; true when it
  // ended by itself, with exit code 0.
  bool EndsWhenAsked() {
    kill(pid_, SIGTERM);
    const int status = WaitForEnd(pid_, static_cast<int>(Scaled(kEndDeadline).count()));
    if (status == -1) return false;
    pid_ = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  static inline VirtualDisplay* display = nullptr;
  static inline SessionBus* bus = nullptr;
  QTemporaryDir home_;
  pid_t pid_ = 0;
};

// A FIFO in the error log's place (and a folder in the settings file's, so
// that start-up has something to log): the record is lost, the program goes on.
TEST_F(ProgramRunTest, AFifoAsTheErrorLogHoldsNothingUp) {
  const QString log = folder.file("Erros.log");
  ASSERT_EQ(mkfifo(QFile::encodeName(log).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkdir(folder.file("Vistacast.ini")));

  ASSERT_TRUE(StartAndWaitForTheWindow());
  EXPECT_TRUE(EndsWhenAsked());
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(log).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(QFileInfo(folder.file("Vistacast.ini")).isDir());
}

// The settings as a text editor saves them in UTF-16: the operator's account
// and file list are there after the program has run and closed.
TEST_F(ProgramRunTest, AUtf16SettingsFileKeepsTheAccountAndTheFileListAfterTheClose) {
  const QString text =
      QStringLiteral(u"[Config]\r\nsNome=Rádio Ação – São João\r\nsUsuario=joão.conceição\r\nsSenha=") +
      console::PasswordToLine(QStringLiteral(u"senha ção"), console::kPasswordScrambleKey) +
      QStringLiteral(u"\r\nsServidor=example.net\r\nsKbps=148\r\niSomAtivo=0\r\niVideoAtivo=0\r\n"
                     u"sTipoEntradaDados=A\r\niIdioma=0\r\n"
                     u"[Fonte]\r\niNoArquivos=1\r\nsEnderecoArq0=/vídeos/abertura.mp4\r\n"
                     u"sEnderecoArq1=/m/Łódź.wmv\r\n");
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "UTF-16BE" : "UTF-16LE");
    writeFile(Utf16WithMark(text, bigEndian));
    store.LoadSettings();
    const console::TSettingsFields stored = fields;
    const QStringList rows = files.Rows();
    ASSERT_EQ(stored.sUsuario, QStringLiteral(u"joão.conceição"));
    ASSERT_EQ(rows.size(), 2);

    ASSERT_TRUE(StartAndWaitForTheWindow());
    ASSERT_TRUE(EndsWhenAsked());
    EXPECT_FALSE(fileBytes().startsWith(Utf16WithMark({}, bigEndian))) << "the close wrote the file";
    fields = console::TSettingsFields();
    store.LoadSettings();
    EXPECT_EQ(fields, stored);
    EXPECT_EQ(files.Rows(), rows) << files.Rows().join(" | ").toStdString();
  }
}

}  // namespace
}  // namespace vc::test
