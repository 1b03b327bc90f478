// The main window's handlers of the local audio monitor and video preview.
#include "console/LocalPreview.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using platform::TObject;

// Both sound buttons go to BSomAtivoClick, so either one toggles the monitor.
void TfrmPrincipal::ConnectPreviewEvents() {
  BSomAtivo->OnClick = [this](TObject* sender) { BSomAtivoClick(sender); };
  BSomDesativo->OnClick = [this](TObject* sender) { BSomAtivoClick(sender); };
  BVideoAtivado->OnClick = [this](TObject* sender) { BVideoAtivadoClick(sender); };
  BVideoDesativado->OnClick = [this](TObject* sender) { BVideoDesativadoClick(sender); };
}

void TfrmPrincipal::BSomAtivoClick(TObject*) { ToggleMonitor(*this); }

void TfrmPrincipal::BVideoAtivadoClick(TObject*) { TogglePreview(*this); }

// The off button reuses the on handler with this as sender, so both video buttons toggle the
// preview.
void TfrmPrincipal::BVideoDesativadoClick(TObject*) { BVideoAtivadoClick(this); }

}  // namespace vc::console
