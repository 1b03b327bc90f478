// The account page in the main window, against a real HTTP server on
// 127.0.0.1: the web engine's host resolver sends every "*.test" host there,
// so the address the window forms ("http://info." and the server domain)
// goes out as it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>

#include "BroadcastFixture.h"
#include "console/BitRateProfile.h"
#include "console/SettingsStore.h"
#include "platform/encoder/EncoderConfigReader.h"
#include "platform/ini/TIniFile.h"
#include "support/http/TestHttpServer.h"

namespace vc::test {
namespace {

using Response = TestHttpServer::Response;

// Account values with characters that form encoding must escape: a space, &, = and non-ASCII
// letters. kEncodedBody is the exact body the page request must carry, each non-ASCII character
// sent as one %XX byte.
constexpr char16_t kUser[] = u"Ana Maria&Co";
constexpr char16_t kPassword[] = u"s3nh@ &=çé€ÿ";
constexpr char kEncodedBody[] = "Usuario=Ana+Maria%26Co&Senha=s3nh@+%26%3D%E7%E9%80%FF";
// Left in the file before a case, to see whether the case wrote the key.
constexpr char16_t kUnwritten[] = u"unwritten";

// A page holding the limit as the value of an input with id limitekbps, the element the window
// reads after the page completes.
QByteArray limitPage(const QByteArray& value) {
  return "<!DOCTYPE html><html><body><input id=limitekbps value='" + value + "'></body></html>";
}

// Everything the process writes to its standard error (the web engine's
// processes included, as they inherit it) goes to a file while it lives.
class StandardErrorCapture {
 public:
  // Keeps a duplicate of the real standard error and points descriptor 2 at a temporary file, so
  // processes started later inherit the file.
  StandardErrorCapture() : saved_(dup(STDERR_FILENO)) {
    file_.open();
    dup2(file_.handle(), STDERR_FILENO);
  }
  // Flushes stdio first so nothing still buffered lands after the restore. It then puts the saved
  // descriptor back and returns all that was written meanwhile.
  QByteArray Finish() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    QFile read(file_.fileName());
    read.open(QIODevice::ReadOnly);
    return read.readAll();
  }

 private:
  // Open for the capture's lifetime and removed when the capture is deleted.
  QTemporaryFile file_;
  int saved_;
};

class InfoPageTest : public BroadcastTest {
 protected:
  static void SetUpTestSuite() {
    BroadcastTest::SetUpTestSuite();
    capture = new StandardErrorCapture;
    // The server picks its own port, and the rules below send every .test host except
    // info.down.test to it. info.down.test goes to a loopback port where nothing listens, and any
    // other host fails to resolve.
    server = new TestHttpServer;
    // Read once, when the engine starts; no other host is reached.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            QStringLiteral("--host-resolver-rules=\"MAP info.down.test 127.0.0.1:%1, MAP *.test 127.0.0.1:%2, "
                           "MAP * ~NOTFOUND\"")
                .arg(ClosedLoopbackPort())
                .arg(server->port())
                .toLatin1());
  }
  // The server goes first. Then the suite's whole standard error is searched for the password in
  // UTF-8, in Latin-1 and as the start of its form encoding.
  static void TearDownTestSuite() {
    delete server;
    const QByteArray written = capture->Finish();
    delete capture;
    const QString password = QString::fromUtf16(kPassword);
    for (const QByteArray& secret : {password.toUtf8(), password.toLatin1(), QByteArray("s3nh@+%26")})
      EXPECT_FALSE(written.contains(secret)) << "the password reached the standard error";
    BroadcastTest::TearDownTestSuite();
  }

  void SetUp() override {
    BroadcastTest::SetUp();
    form->sUsuario = QString::fromUtf16(kUser);
    form->sSenha = QString::fromUtf16(kPassword);
    // Wraps the window's own completion handler so it still runs, and only then counts the page as
    // completed.
    const auto handler = form->WebBrowser1->OnDocumentComplete;
    form->WebBrowser1->OnDocumentComplete = [this, handler](platform::TObject* s, platform::TObject* d,
                                                            const UnicodeString& u) {
      handler(s, d, u);
      ++completed;
    };
    form->Show();
  }

  // Serves `response` as "info.<name>.test" and loads the account page from
  // it with the window's settings; waits until the page has completed.
  void LoadPage(const QString& name, const Response& response) {
    // An empty name stays empty, giving the host "info." with no domain.
    form->sServidor = name.isEmpty() ? name : name + QStringLiteral(".test");
    server->setResponse(("info." + form->sServidor).toLatin1(), response);
    // Comparing with the count before the load makes the wait end only on this load's completion.
    const int before = completed;
    form->LoadInfoPage();
    ASSERT_TRUE(WaitFor([&] { return completed > before; }));
  }

  // The profile the window and its settings file start from.
  void StartAt(std::uint8_t profile) {
    // Sets the profile and its kbps text in the window. It seeds the settings file with a known
    // name and the kUnwritten marker for sKbps, so a case can tell whether the page wrote the key.
    form->FProfile = profile;
    console::ProfileToKbps(profile, form->sKbps);
    platform::TIniFile ini(console::SettingsFilePath());
    ini.WriteString(QStringLiteral("Config"), QStringLiteral("sNome"), QStringLiteral(u"Rádio Teste"));
    ini.WriteString(QStringLiteral("Config"), QStringLiteral("sKbps"), QString::fromUtf16(kUnwritten));
  }
  // Reads a Config key, giving "absent" when the key is missing.
  static UnicodeString StoredConfig(const char* key) {
    return platform::TIniFile(console::SettingsFilePath())
        .ReadString(QStringLiteral("Config"), QLatin1String(key), QStringLiteral("absent"));
  }

  // A broadcast of one file that the encoder pushes to where nothing
  // listens; `lastState` stands for what the run-state poll read last.
  void StartEncoderWithLastState(std::uint8_t lastState) {
    UseFileList({"a.mkv"});
    form->BuildEncoderConfig();
    form->StartEncoder();
    ASSERT_NE(form->FEncoder, nullptr);
    // The poll timer is stopped so FEncoderState keeps the value set here.
    form->TimerStatus->SetEnabled(false);
    form->FEncoderState = lastState;
  }
  int DocumentVideoBitrate() const {
    // The video bitrate in the encoder document on disk, which changes only when the document is
    // rebuilt.
    return platform::ReadEncoderConfig(DocumentPath().toStdString()).profile.videoBitrate;
  }

  int completed = 0;
  static inline TestHttpServer* server = nullptr;
  static inline StandardErrorCapture* capture = nullptr;
};

TEST_F(InfoPageTest, PostsTheEncodedAccountToTheInfoHost) {
  // The server lives for the whole suite, so only requests added by this load are counted.
  const std::size_t before = server->requests().size();
  LoadPage(QStringLiteral("request"), {200, limitPage("109")});

  ASSERT_EQ(server->requests().size(), before + 1);
  const TestHttpServer::Request& request = server->requests().back();
  EXPECT_TRUE(request.head.startsWith("POST / HTTP/1.1\r\n")) << request.head.data();
  EXPECT_EQ(request.field("Host"), "info.request.test");
  EXPECT_TRUE(request.head.contains("\r\nContent-type: application/x-www-form-urlencoded\r\n")) << request.head.data();
  EXPECT_EQ(request.body, kEncodedBody);
  EXPECT_FALSE(request.head.contains("s3nh")) << "the password travels in the body only";
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Erros.log"))));
}

TEST_F(InfoPageTest, LimitSelectsTheProfileAndStoresAChangeAlone) {
  struct Case {
    const char* name;
    Response response;
    std::uint8_t from;
    std::uint8_t profile;  // after the page; a change is stored
  };
  // Limits up to 147 give profile 0, 148 to 281 give profile 1, and 282 and above give profile 2.
  // A negative value gives 0 and a $-prefixed hex value is read as its number. A value a script
  // sets is the one read. Empty, non-numeric, missing, non-input, error and unreachable pages keep
  // the starting profile.
  const Case cases[] = {
      {"l147", {200, limitPage("147")}, 2, 0},
      {"l148", {200, limitPage("148")}, 0, 1},
      {"l281", {200, limitPage("281")}, 2, 1},
      {"l282", {200, limitPage("282")}, 0, 2},
      {"negative", {200, limitPage("-5")}, 1, 0},
      {"hex", {200, limitPage("$11A")}, 0, 2},
      {"empty", {200, limitPage("")}, 1, 1},
      {"letters", {200, limitPage("12a")}, 1, 1},
      {"nolimit", {200, "<html><body><input id=outro value=282></body></html>"}, 1, 1},
      {"notinput", {200, "<html><body><div id=limitekbps>282</div></body></html>"}, 1, 1},
      {"scripted",
       {200, limitPage("100") + "<script>document.getElementById('limitekbps').value = '282';</script>"},
       0,
       2},
      {"error", {500, limitPage("282")}, 1, 1},
      {"down", {}, 1, 1},
      {"", {}, 1, 1},  // "http://info.": no such host
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(c.from);
    // Shown beforehand, to check that the load sets the panel back.
    form->PInfo->Show();
    LoadPage(QLatin1String(c.name), c.response);

    EXPECT_EQ(form->FProfile, c.profile);
    UnicodeString kbps;
    console::ProfileToKbps(c.profile, kbps);
    EXPECT_EQ(form->sKbps, kbps);
    // The key keeps the marker when the profile did not change, so only a change is written.
    EXPECT_EQ(StoredConfig("sKbps"), c.profile == c.from ? QString::fromUtf16(kUnwritten) : kbps);
    EXPECT_EQ(StoredConfig("sNome"), QStringLiteral(u"Rádio Teste"));
    EXPECT_FALSE(form->PInfo->Visible());
    // A profile change creates no encoder when none had been started.
    EXPECT_EQ(form->FEncoder, nullptr);
  }
}

TEST_F(InfoPageTest, TheInfoPanelIsLeftAsTheOperatorHasIt) {
  for (const bool open : {true, false}) {
    form->FInfoVisible = open;
    LoadPage(QStringLiteral("panel"), {200, limitPage("148")});
    EXPECT_EQ(form->PInfo->Visible(), open);
  }
}

TEST_F(InfoPageTest, AChangedProfileRestartsAnEncoderLastReadRunning) {
  StartAt(0);
  StartEncoderWithLastState(platform::kEncoderRunning);
  const platform::IWMEncoder2* before = form->FEncoder.get();
  ASSERT_EQ(DocumentVideoBitrate(), 86000);

  LoadPage(QStringLiteral("restart"), {200, limitPage("282")});

  EXPECT_NE(form->FEncoder.get(), before) << "a new encoder object";
  EXPECT_EQ(DocumentVideoBitrate(), 241000);
  EXPECT_EQ(StoredConfig("sKbps"), QStringLiteral("282"));
}

TEST_F(InfoPageTest, AChangedProfileOnlyStoresWhileTheEncoderWasNotReadRunning) {
  // Any last state other than kEncoderRunning only stores the new kbps; the encoder and its
  // document stay as they were.
  for (const std::uint8_t state : {0, 1, 4, 5}) {
    SCOPED_TRACE(state);
    StartAt(0);
    StartEncoderWithLastState(state);
    const platform::IWMEncoder2* before = form->FEncoder.get();

    LoadPage(QStringLiteral("stored%1").arg(state), {200, limitPage("282")});

    EXPECT_EQ(form->FEncoder.get(), before);
    EXPECT_EQ(DocumentVideoBitrate(), 86000);
    EXPECT_EQ(StoredConfig("sKbps"), QStringLiteral("282"));
    // Drops the encoder and empties the file list so the next state starts from scratch; the
    // recorder answers Yes to each delete question.
    form->FEncoder.reset();
    MessageBoxRecorder confirm(vc::platform::IDYES);
    form->cdsArquivos->First();
    while (form->cdsArquivos->RecordCount() > 0) form->cdsArquivos->Delete();
  }
}

// The poll's last reading outlives a stop: a page that completes afterwards
// restarts the encoder although the window shows no broadcast.
TEST_F(InfoPageTest, TheLastReadingOfAStoppedBroadcastStillRestarts) {
  StartAt(0);
  UseFileList({"a.mkv"});
  form->BAtivarClick(form);
  ASSERT_TRUE(form->FBroadcasting);
  form->FEncoderState = platform::kEncoderRunning;  // as the poll reads it
  form->BDesativarClick(form);
  ASSERT_FALSE(form->FBroadcasting);
  const platform::IWMEncoder2* stopped = form->FEncoder.get();

  LoadPage(QStringLiteral("afterstop"), {200, limitPage("148")});

  // A new encoder is started even though the window still reports no broadcast.
  EXPECT_NE(form->FEncoder.get(), stopped);
  EXPECT_EQ(DocumentVideoBitrate(), 121000);
  EXPECT_FALSE(form->FBroadcasting);
  EXPECT_EQ(form->LStatus->Caption(), QStringLiteral("Desconectado"));
}

TEST_F(InfoPageTest, TheSameLimitAgainWritesAndRestartsNothing) {
  StartAt(0);
  StartEncoderWithLastState(platform::kEncoderRunning);
  LoadPage(QStringLiteral("twice"), {200, limitPage("282")});
  ASSERT_EQ(StoredConfig("sKbps"), QStringLiteral("282"));
  const platform::IWMEncoder2* restarted = form->FEncoder.get();
  // Resets the key to the marker so that a second write would show.
  platform::TIniFile(console::SettingsFilePath())
      .WriteString(QStringLiteral("Config"), QStringLiteral("sKbps"), QString::fromUtf16(kUnwritten));

  // 300 also lies in profile 2, like the previous limit, so nothing is written or restarted.
  LoadPage(QStringLiteral("twice"), {200, limitPage("300")});

  EXPECT_EQ(form->FProfile, 2);
  EXPECT_EQ(StoredConfig("sKbps"), QString::fromUtf16(kUnwritten));
  EXPECT_EQ(form->FEncoder.get(), restarted);
}

}  // namespace
}  // namespace vc::test
