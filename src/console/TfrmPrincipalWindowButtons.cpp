// The main window's own buttons at its top right: minimize, hide and close.
#include "console/TfrmPrincipal.h"

namespace vc::console {

using namespace vc::platform;

void TfrmPrincipal::ConnectWindowButtonEvents() {
  BMinimizar->OnClick = [this](TObject* sender) { BMinimizarClick(sender); };
  BOcultar->OnClick = [this](TObject* sender) { BOcultarClick(sender); };
  BSair->OnClick = [this](TObject* sender) { BSairClick(sender); };
}

void TfrmPrincipal::BMinimizarClick(TObject*) { Application->Minimize(); }

// The program keeps running in the tray.
void TfrmPrincipal::BOcultarClick(TObject*) { Hide(); }

// While broadcasting, the close refusal ends this handler before the terminate request.
void TfrmPrincipal::BSairClick(TObject*) {
  Close();
  Application->Terminate();
}

}  // namespace vc::console
