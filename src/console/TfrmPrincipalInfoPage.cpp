// The main window's account page: the request at start-up and the bit-rate
// limit read from every document that completes in the browser.
#include "console/AccountInfoPage.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using platform::TObject;

void TfrmPrincipal::ConnectInfoPageEvents() {
  WebBrowser1->OnDocumentComplete = [this](TObject* sender, TObject* pDisp, const UnicodeString& URL) {
    WebBrowser1DocumentComplete(sender, pDisp, URL);
  };
}

void TfrmPrincipal::LoadInfoPage() { RequestInfoPage(*this); }

void TfrmPrincipal::WebBrowser1DocumentComplete(TObject*, TObject*, const UnicodeString&) {
  ApplyPageLimit(*this);
  PInfo->SetVisible(FInfoVisible);
}

}  // namespace vc::console
