// The browser control against a real HTTP server on 127.0.0.1: the engine's
// host resolver sends every "*.test" host to it, so the addresses stay as
// they are written.
#include <gtest/gtest.h>

#include <optional>

#include "platform/component/Form.h"
#include "platform/web/TWebBrowser.h"
#include "support/WaitFor.h"
#include "support/http/TestHttpServer.h"

namespace vc::test {
namespace {

using platform::TBytes;
using platform::TForm;
using platform::TWebBrowser;

// What one OnDocumentComplete call saw: hasDocument is true once Document() did not raise, and
// limit is set only when the element lookup and its Value() both succeeded.
struct Completion {
  QString url;
  bool hasDocument = false;
  std::optional<QString> limit;  // the value of "limitekbps", when it could be read
};

// A window with a browser filling it, and the completions it saw.
struct BrowserWindow {
  // A 400x300 form with the browser filling it; the destructor frees only the form, which is
  // passed to the browser's constructor.
  explicit BrowserWindow(bool shown) {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
    browser = new TWebBrowser(form);
    browser->SetParent(form);
    browser->SetBounds(0, 0, 400, 300);
    // Document() is called once on its own so that hasDocument is already true when the limitekbps
    // lookup raises afterwards; a raise from either leaves the record as far as it got, and every
    // completion is recorded, failed loads included.
    browser->OnDocumentComplete = [this](platform::TObject*, platform::TObject*, const UnicodeString& url) {
      Completion seen{url};
      try {
        browser->Document();
        seen.hasDocument = true;
        seen.limit = browser->Document().GetElementById(QStringLiteral("limitekbps")).Value();
      } catch (const platform::Exception&) {
      }
      completions.push_back(seen);
    };
    // A window built hidden lets TheEngineWaitsUntilTheWindowHasBeenDrawn check that nothing loads
    // before Show().
    if (shown) form->Show();
  }
  ~BrowserWindow() { platform::Free(form); }

  // Navigates and waits until `count` more documents completed.
  void load(const std::function<void()>& navigate, std::size_t count = 1) {
    // Counting from the current size keeps completions from earlier tests out of the wait; an
    // ASSERT in this helper returns only from load, so the calling test goes on to its own checks.
    const std::size_t before = completions.size();
    navigate();
    ASSERT_TRUE(WaitFor([&] { return completions.size() >= before + count; }));
  }

  TForm* form;
  TWebBrowser* browser;
  std::vector<Completion> completions;
};

QString url(const char* host) { return QStringLiteral("http://%1").arg(QLatin1String(host)); }

QByteArray page(const QByteArray& body) { return "<!DOCTYPE html><html><body>" + body + "</body></html>"; }

class WebBrowserTest : public ::testing::Test {
 protected:
  // The server has to exist first for its port, and the flags have to be set before the first
  // BrowserWindow starts the engine; down.test is listed before the wildcard that would also match
  // it and goes to a closed loopback port, so it gets no answer.
  static void SetUpTestSuite() {
    server = new TestHttpServer;
    // Read once, when the engine starts.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QStringLiteral("--host-resolver-rules=\"MAP down.test 127.0.0.1:%1, MAP *.test 127.0.0.1:%2\"")
                                              .arg(ClosedLoopbackPort())
                                              .arg(server->port())
                                              .toLatin1());
    // One shown window serves the whole suite, so completions pile up across tests and each test
    // reads back() or counts from the size it saw before.
    window = new BrowserWindow(true);
  }
  static void TearDownTestSuite() {
    // The window goes before the server it loaded pages from.
    delete window;
    delete server;
  }

  static std::size_t requestCount() { return server->requests().size(); }
  static std::size_t requestsFor(const QByteArray& host) {
    std::size_t count = 0;
    // The bool comparison adds 0 or 1 for each request.
    for (const TestHttpServer::Request& request : server->requests()) count += request.hostName() == host;
    return count;
  }

  static inline TestHttpServer* server = nullptr;
  static inline BrowserWindow* window = nullptr;
};

TEST_F(WebBrowserTest, PostsExactlyTheGivenBytesWithTheGivenHeader) {
  TBytes body;
  // Every byte value from 0 to 255 comes first, then already form-encoded text, so any re-encoding
  // or truncation at a zero byte shows in the body comparison; sizeof text - 1 leaves out the
  // terminating NUL.
  for (int byte = 0; byte < 256; ++byte) body.push_back(static_cast<std::uint8_t>(byte));
  const char text[] = "Usuario=a+b%26&Senha=%E7";
  body.insert(body.end(), text, text + sizeof text - 1);
  server->setResponse("post.test", {200, page("<input id=limitekbps value=148>")});
  const std::size_t before = requestCount();

  window->load([&] {
    // The header text ends in "\n\r", yet the request head must carry it as a proper
    // CRLF-terminated field line.
    window->browser->Navigate(url("post.test"), body,
                              QStringLiteral("Content-type: application/x-www-form-urlencoded\n\r"));
  });

  // Exactly one new request: no extra GET or retry on top of the POST.
  ASSERT_EQ(requestCount(), before + 1);
  const TestHttpServer::Request& request = server->requests().back();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/");
  EXPECT_EQ(request.hostName(), "post.test");
  EXPECT_EQ(request.body, QByteArray(reinterpret_cast<const char*>(body.data()), qsizetype(body.size())));
  EXPECT_TRUE(request.head.contains("\r\nContent-type: application/x-www-form-urlencoded\r\n")) << request.head.data();
  EXPECT_EQ(window->completions.back().url, url("post.test/"));
  EXPECT_EQ(window->completions.back().limit, QStringLiteral("148"));
}

TEST_F(WebBrowserTest, NavigatesWithoutPostDataAsAGet) {
  server->setResponse("get.test", {200, page("<p>plain</p>")});
  // With no body given, Navigate must send a GET.
  window->load([] { window->browser->Navigate(url("get.test")); });
  const TestHttpServer::Request& request = server->requests().back();
  EXPECT_EQ(request.method, "GET");
  EXPECT_TRUE(request.body.isEmpty());
  EXPECT_TRUE(window->completions.back().hasDocument);
  // The page has no limitekbps element, so the lookup raises inside the handler and leaves limit
  // empty while hasDocument stays true.
  EXPECT_EQ(window->completions.back().limit, std::nullopt);
}

// Values as the document holds them when it completes, the page's own
// scripts included; elements without a value property raise, as a late-bound
// Value does.
TEST_F(WebBrowserTest, ReadsElementsAsTheDocumentLeavesThem) {
  // One page holds an attribute value, a value a script changed, an element without a value
  // property, a textarea, a select, a duplicated id and an empty value.
  server->setResponse("elements.test",
                      {200, page("<input id=attribute value='147'>"
                                 "<input id=scripted value='109'>"
                                 "<script>document.getElementById('scripted').value = '282';</script>"
                                 "<div id=division>300</div>"
                                 "<textarea id=area>12a</textarea>"
                                 "<select id=choice><option>1</option><option selected>2</option></select>"
                                 "<input id=twice value=first><input id=twice value=second>"
                                 "<input id=empty value=''>")});
  window->load([] { window->browser->Navigate(url("elements.test")); });

  struct Case {
    const char* id;
    std::optional<QString> value;  // none: the lookup raises
  };
  // A duplicated id gives the first element's value; "empty" expects an empty QString, which is
  // not the same as nullopt; the div and the missing id must both raise EOleError.
  const Case cases[] = {{"attribute", QStringLiteral("147")}, {"scripted", QStringLiteral("282")},
                        {"division", std::nullopt},           {"area", QStringLiteral("12a")},
                        {"choice", QStringLiteral("2")},      {"twice", QStringLiteral("first")},
                        {"empty", QString()},                 {"missing", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.value) {
      EXPECT_EQ(window->browser->Document().GetElementById(QLatin1String(c.id)).Value(), *c.value);
    } else {
      EXPECT_THROW(window->browser->Document().GetElementById(QLatin1String(c.id)).Value(), platform::EOleError);
    }
  }
}

TEST_F(WebBrowserTest, EveryFrameCompletesADocument) {
  server->setResponse("frame.test", {200, page("<input id=limitekbps value=200>")});
  server->setResponse("frames.test", {200, page("<iframe src='http://frame.test/'></iframe><input id=limitekbps "
                                                "value=281>")});
  const std::size_t before = window->completions.size();
  // Two completions are awaited, one for each frame; running the loop 300 ms longer lets any late
  // third completion arrive so that the exact count below catches it.
  window->load([] { window->browser->Navigate(url("frames.test")); }, 2);
  RunEventLoopFor(300);

  ASSERT_EQ(window->completions.size(), before + 2);
  // The handler reads the top document whichever frame completed.
  for (std::size_t i = before; i < window->completions.size(); ++i)
    EXPECT_EQ(window->completions[i].limit, QStringLiteral("281"));
}

// No answer and error statuses complete a document that has nothing in it.
TEST_F(WebBrowserTest, AFailedLoadCompletesWithoutADocument) {
  // Both error responses carry a body with the element, yet no document may come from them.
  server->setResponse("error.test", {500, page("<input id=limitekbps value=282>")});
  server->setResponse("missing.test", {404, page("<input id=limitekbps value=282>")});
  // down.test maps to the closed port, so it is the case with no answer at all.
  for (const char* host : {"down.test", "error.test", "missing.test"}) {
    SCOPED_TRACE(host);
    window->load([&] { window->browser->Navigate(url(host)); });
    EXPECT_FALSE(window->completions.back().hasDocument);
    // After a failed load, Document() itself raises, not only the lookup.
    EXPECT_THROW(window->browser->Document(), platform::EOleError);
  }
}

TEST_F(WebBrowserTest, TheEngineWaitsUntilTheWindowHasBeenDrawn) {
  server->setResponse("hidden.test", {200, page("<input id=limitekbps value=148>")});
  // A separate local window, not the shared one; its destructor frees its form when the test ends.
  BrowserWindow hidden(false);
  hidden.browser->Navigate(url("hidden.test"));
  // 500 ms of events with the window hidden must not send a single request for the page.
  RunEventLoopFor(500);
  EXPECT_EQ(requestsFor("hidden.test"), 0u);
  EXPECT_TRUE(hidden.completions.empty());

  hidden.form->Show();
  ASSERT_TRUE(WaitFor([&] { return !hidden.completions.empty(); }));
  EXPECT_EQ(hidden.completions.back().limit, QStringLiteral("148"));
}

TEST(WebBrowserHeaders, HeaderTextSplitsIntoFields) {
  using Fields = platform::HttpHeaderList;
  struct Case {
    const char* text;
    Fields fields;
  };
  // A "\n\r" or a lone "\n" ends a field; lines without a colon and fields with an empty name are
  // dropped; only the first colon splits, so "C: x:y" keeps "x:y"; blanks after the colon are not
  // part of the value.
  const Case cases[] = {
      {"Content-type: application/x-www-form-urlencoded\n\r", {{"Content-type", "application/x-www-form-urlencoded"}}},
      {"A: 1\r\nB:2\n", {{"A", "1"}, {"B", "2"}}},
      {"no colon here\r\nC: x:y", {{"C", "x:y"}}},
      {": nameless\r\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ParseHeaderText(QString::fromLatin1(c.text)), c.fields) << c.text;
}

}  // namespace
}  // namespace vc::test
