#include "platform/web/engine/EnginePage.h"

#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWebEngineHttpRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "platform/web/engine/EngineEnvironment.h"

namespace vc::platform::web_engine {
namespace {

// Every element with an id, in document order, with its current value when it
// has a value property. Runs apart from the page's own scripts, so they cannot
// change what it reads, only the values they leave in the document.
constexpr char kReadElements[] = R"(
(function () {
  var found = [];
  var all = document.querySelectorAll('[id]');
  for (var i = 0; i < all.length; ++i) {
    var e = all[i];
    found.push([e.id, ('value' in e && e.value !== undefined && e.value !== null) ? String(e.value) : null]);
  }
  return found;
})()
)";

// Tells the page, through the console, that a frame's document completed.
QString frameWatchScript(const QString& token) {
  return QStringLiteral("if (window !== window.top) window.addEventListener('load', function () { console.log('%1'); });")
      .arg(token);
}

QString newToken() {
  return QStringLiteral("frame-complete-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

WebDocumentContents contentsFrom(const QVariant& result) {
  WebDocumentContents contents;
  contents.loaded = true;
  for (const QVariant& entry : result.toList()) {
    const QVariantList pair = entry.toList();
    if (pair.size() != 2) continue;
    WebDocumentContents::Element element{pair[0].toString(), std::nullopt};
    if (pair[1].isValid() && !pair[1].isNull()) element.value = pair[1].toString();
    contents.elements.push_back(std::move(element));
  }
  return contents;
}

QWebEngineProfile* sharedProfile() {
  PrepareEngineEnvironment();
  return QWebEngineProfile::defaultProfile();
}

}  // namespace

EnginePage::EnginePage(QWidget* parent, WebEngineHost* host)
    : QWebEnginePage(sharedProfile()), host_(host), frameToken_(newToken()) {
  view_ = new QWebEngineView(parent);
  view_->setPage(this);
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->show();
  // The page's host serves nothing but the page.
  settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
  watchFrames();
  connect(this, &QWebEnginePage::loadFinished, this, &EnginePage::loadFinishedWith);
}

// The view goes first, while the page it shows still exists.
EnginePage::~EnginePage() { delete view_; }

void EnginePage::Navigate(const WebRequest& request) {
  QWebEngineHttpRequest http{QUrl(request.url)};
  if (request.postData) {
    http.setMethod(QWebEngineHttpRequest::Post);
    http.setPostData(*request.postData);
  }
  for (const auto& [name, value] : request.headers) http.setHeader(name, value);
  load(http);
}

void EnginePage::watchFrames() {
  QWebEngineScript script;
  script.setName(QStringLiteral("frame-watch"));
  script.setSourceCode(frameWatchScript(frameToken_));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(true);
  scripts().insert(script);
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                          const QString&) {
  if (message == frameToken_) reportDocument();
}

// No answer and error statuses (404, 500...) alike fail the load.
void EnginePage::loadFinishedWith(bool ok) {
  if (ok)
    reportDocument();
  else
    host_->DocumentCompleted(url().toString(), WebDocumentContents{});
}

void EnginePage::reportDocument() {
  const QString address = url().toString();
  runJavaScript(QString::fromLatin1(kReadElements), QWebEngineScript::ApplicationWorld,
                [this, address](const QVariant& result) { host_->DocumentCompleted(address, contentsFrom(result)); });
}

}  // namespace vc::platform::web_engine

extern "C" Q_DECL_EXPORT vc::platform::WebEnginePage* vc_create_web_engine_page(QWidget* parent,
                                                                              vc::platform::WebEngineHost* host) {
  return new vc::platform::web_engine::EnginePage(parent, host);
}
