/*
 * Holds navigations until the engine page exists, starts the engine after the window's first draw,
 * and keeps the last completed document for Document(). While the engine is starting, each new
 * request replaces the one held in pending_, so only the latest is sent. When no page can be made,
 * the held request completes at once as a document without contents.
 */
#include "platform/web/TWebBrowser.h"

#include <QRegularExpression>
#include <QWidget>

#include "platform/component/Application.h"
#include "platform/component/FirstDraw.h"
#include "platform/component/MetaClass.h"
#include "platform/web/WebEngineModule.h"

namespace vc::platform {

VC_DEFINE_CLASS(TWebBrowser, TWinControl)

TWebBrowser::TWebBrowser(TComponent* owner) : TWinControl(owner, new QWidget) { SetBounds(0, 0, 300, 150); }

// The page goes before the widget that holds it.
TWebBrowser::~TWebBrowser() { page_.reset(); }

void TWebBrowser::Navigate(const UnicodeString& URL) { request(WebRequest{URL, std::nullopt, {}}); }

void TWebBrowser::Navigate(const UnicodeString& URL, const TBytes& PostData, const UnicodeString& Headers) {
  // The bytes are copied into a set optional, so even empty post data makes a POST.
  request(WebRequest{URL, QByteArray(reinterpret_cast<const char*>(PostData.data()), qsizetype(PostData.size())),
                     ParseHeaderText(Headers)});
}

void TWebBrowser::request(WebRequest request) {
  if (page_) {
    page_->Navigate(request);
    return;
  }
  pending_ = std::make_unique<WebRequest>(std::move(request));
  // The engine starts once the control's window has been drawn.
  if (!starting_) RunAfterFirstDraw(Widget()->window(), Widget(), [this] { startEngine(); });
  starting_ = true;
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
  // A failed load drops the previous document, so Document() then raises rather than offering old
  // elements.
  document_ = contents.loaded ? std::make_unique<WebDocumentContents>(contents) : nullptr;
  if (OnDocumentComplete) Application->RunHandler(this, [&] { OnDocumentComplete(this, this, url); });
}

HttpHeaderList ParseHeaderText(const UnicodeString& headers) {
  HttpHeaderList fields;
  // For example "A: 1\r\n\r\n:x\nB:2" gives the lines "A: 1", ":x" and "B:2"; ":x" is dropped,
  // leaving (A,1) and (B,2).
  for (const QString& line : headers.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // Skips lines without a colon (-1) and lines with an empty name (colon at 0).
    if (colon <= 0) continue;
    fields.append({line.left(colon).trimmed().toLatin1(), line.mid(colon + 1).trimmed().toLatin1()});
  }
  return fields;
}

}  // namespace vc::platform
