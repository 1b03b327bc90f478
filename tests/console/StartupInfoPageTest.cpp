// The whole start-up against a real HTTP server on 127.0.0.1: creating the
// main window requests the account page, once, with the stored account. The
// web engine's host resolver sends every "*.test" host to the server.
#include <QFile>

#include "StartupFixture.h"
#include "console/ServiceConstants.h"
#include "console/SettingsValue.h"
#include "platform/core/CodePage1252.h"
#include "support/WaitFor.h"
#include "support/http/TestHttpServer.h"

namespace vc::test {
namespace {

class StartupInfoPageTest : public StartupTest {
 protected:
  static void SetUpTestSuite() {
    server = new TestHttpServer;
    // Read once, when the engine starts; no other host is reached.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            QStringLiteral("--host-resolver-rules=\"MAP *.test 127.0.0.1:%1, MAP * ~NOTFOUND\"")
                .arg(server->port())
                .toLatin1());
  }
  static void TearDownTestSuite() { delete server; }

  static inline TestHttpServer* server = nullptr;
};

TEST_F(StartupInfoPageTest, TheWindowsCreationPostsTheStoredAccountToTheAccountPageOnce) {
  server->setResponse("info.startup.test",
                      {200, "<html><body><input id=limitekbps value='282'></body></html>"});
  WriteSettings("[Config]\r\nsUsuario=Ana Maria\r\nsSenha=" +
                QByteArray::fromStdString(
                    ToCodePage1252(console::PasswordToLine(QStringLiteral("pw&1"), console::kPasswordScrambleKey))) +
                "\r\nsServidor=startup.test\r\nsKbps=109\r\niSomAtivo=0\r\niVideoAtivo=0\r\n");
  Start();
  form->Show();  // as the program entry does; the page loads once the window is drawn
  int completed = 0;
  const auto handler = form->WebBrowser1->OnDocumentComplete;
  form->WebBrowser1->OnDocumentComplete = [&](platform::TObject* s, platform::TObject* d, const UnicodeString& u) {
    handler(s, d, u);
    ++completed;
  };
  ASSERT_TRUE(WaitFor([&] { return completed > 0; })) << "no account page completed";
  RunEventLoopFor(500);  // room for a second request, which must not come

  ASSERT_EQ(server->requests().size(), 1u);
  const TestHttpServer::Request& request = server->requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.hostName(), "info.startup.test");
  EXPECT_EQ(request.body, "Usuario=Ana+Maria&Senha=pw%261");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(form->FProfile, 2) << "the page's limit reached the window";
  EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));
}

}  // namespace
}  // namespace vc::test
