#pragma once
// The embedded web browser control: navigates to an address (with post data
// and extra headers), raises OnDocumentComplete for every document that
// completes in it (the page, each of its frames, pages reached later inside
// it), and offers the document that completed last to the handler.
//
// The engine answers asynchronously; the control reads the document's
// elements before it raises the event, so a handler reads them at once. A
// load that fails (no answer, an error status) completes a document without
// contents. The engine starts once the window holding the control has been
// drawn for the first time, so it never delays the first window.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/component/WinControl.h"
#include "platform/web/WebDocument.h"

namespace vc::platform {

using TBytes = std::vector<std::uint8_t>;
// Sender: the control; pDisp: the browser object of the frame that completed
// (the control itself here); URL: the document's address.
using TWebBrowserDocumentComplete =
    std::function<void(TObject* Sender, TObject* pDisp, const UnicodeString& URL)>;

class TWebBrowser : public TWinControl, private WebEngineHost {
  VC_CLASS(TWebBrowser)

 public:
  explicit TWebBrowser(TComponent* owner);
  ~TWebBrowser() override;

  // A GET of the address.
  void Navigate(const UnicodeString& URL);
  // A POST of exactly `PostData`, with `Headers` ("Name: value" lines,
  // separated by carriage returns and/or line feeds) added to the request.
  void Navigate(const UnicodeString& URL, const TBytes& PostData, const UnicodeString& Headers);

  // The document that completed last; raises EOleError before the first.
  TWebDocument Document() const;

  TWebBrowserDocumentComplete OnDocumentComplete;

 private:
  void request(WebRequest request);
  void startEngine();
  void DocumentCompleted(const QString& url, const WebDocumentContents& contents) override;

  std::unique_ptr<WebRequest> pending_;
  std::unique_ptr<WebEnginePage> page_;
  bool starting_ = false;
  std::unique_ptr<WebDocumentContents> document_;
};

// Splits header text into its fields; lines without a colon are dropped.
HttpHeaderList ParseHeaderText(const UnicodeString& headers);

}  // namespace vc::platform
