#include "platform/web/TWebBrowser.h"

#include <QEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/component/Application.h"
#include "platform/component/MetaClass.h"
#include "platform/web/WebEngineModule.h"

namespace vc::platform {

// Starts the engine once the control's window has been drawn: at the next
// turn of the event loop when it already has been, else after its first paint.
class TWebBrowser::EngineStarter : public QObject {
 public:
  EngineStarter(QWidget* control, std::function<void()> start) : start_(std::move(start)) {
    QWidget* window = control->window();
    const bool drawn = window->isVisible() && window->windowHandle() != nullptr && window->windowHandle()->isExposed();
    if (drawn)
      startSoon();
    else
      window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      startSoon();
    }
    return false;
  }

 private:
  void startSoon() { QTimer::singleShot(0, this, start_); }

  std::function<void()> start_;
};

VC_DEFINE_CLASS(TWebBrowser, TWinControl)

TWebBrowser::TWebBrowser(TComponent* owner) : TWinControl(owner, new QWidget) { SetBounds(0, 0, 300, 150); }

// The page goes before the widget that holds it.
TWebBrowser::~TWebBrowser() { page_.reset(); }

void TWebBrowser::Navigate(const UnicodeString& URL) { request(WebRequest{URL, std::nullopt, {}}); }

void TWebBrowser::Navigate(const UnicodeString& URL, const TBytes& PostData, const UnicodeString& Headers) {
  request(WebRequest{URL, QByteArray(reinterpret_cast<const char*>(PostData.data()), qsizetype(PostData.size())),
                     ParseHeaderText(Headers)});
}

void TWebBrowser::request(WebRequest request) {
  if (page_) {
    page_->Navigate(request);
    return;
  }
  pending_ = std::make_unique<WebRequest>(std::move(request));
  if (!starter_) starter_ = std::make_unique<EngineStarter>(Widget(), [this] { startEngine(); });
}

void TWebBrowser::startEngine() {
  page_.reset(CreateWebEnginePage(Widget(), this));
  const std::unique_ptr<WebRequest> request = std::move(pending_);
  if (page_)
    page_->Navigate(*request);
  else
    DocumentCompleted(request->url, WebDocumentContents{});
}

TWebDocument TWebBrowser::Document() const {
  if (!document_) throw EOleError(QStringLiteral("No document has been loaded"));
  return TWebDocument(*document_);
}

void TWebBrowser::DocumentCompleted(const QString& url, const WebDocumentContents& contents) {
  document_ = contents.loaded ? std::make_unique<WebDocumentContents>(contents) : nullptr;
  if (OnDocumentComplete) Application->RunHandler(this, [&] { OnDocumentComplete(this, this, url); });
}

HttpHeaderList ParseHeaderText(const UnicodeString& headers) {
  HttpHeaderList fields;
  for (const QString& line : headers.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon <= 0) continue;
    fields.append({line.left(colon).trimmed().toLatin1(), line.mid(colon + 1).trimmed().toLatin1()});
  }
  return fields;
}

}  // namespace vc::platform
