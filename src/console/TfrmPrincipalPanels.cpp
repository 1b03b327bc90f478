// The main window's about and information panels.
#include "console/DisplayPanels.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using platform::TObject;

void TfrmPrincipal::ConnectPanelEvents() {
  BSobre->OnClick = [this](TObject* sender) { BSobreClick(sender); };
  BInfo->OnClick = [this](TObject* sender) { BInfoClick(sender); };
}

// The about text moves exactly while its panel is shown.
void TfrmPrincipal::BSobreClick(TObject*) {
  BringPanelForward(*this, *PSobre);
  Scroll->SetScroll(!PSobre->Visible());
  PSobre->SetVisible(!PSobre->Visible());
}

// FInfoVisible keeps the choice for when the account page has loaded.
void TfrmPrincipal::BInfoClick(TObject*) {
  BringPanelForward(*this, *PInfo);
  PInfo->SetVisible(!PInfo->Visible());
  FInfoVisible = PInfo->Visible();
}

}  // namespace vc::console
