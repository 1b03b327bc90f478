// The main window's broadcast handlers: the start/stop toggle, the encoder
// document, the encoder's supervision and the file list's next file.
#include "console/BroadcastRoads.h"
#include "console/EncoderSupervisor.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using platform::TObject;

// The three supervision timers tick every 1 s, 10 s and 60 s (see CreateTimers).
void TfrmPrincipal::ConnectBroadcastEvents() {
  BAtivar->OnClick = [this](TObject* sender) { BAtivarClick(sender); };
  BDesativar->OnClick = [this](TObject* sender) { BDesativarClick(sender); };
  MenuAtivar_Desativar->OnClick = [this](TObject* sender) { MenuAtivar_DesativarClick(sender); };
  TimerStatus->SetOnTimer([this](TObject* sender) { TimerStatusTimer(sender); });
  TimerVerifica->SetOnTimer([this](TObject* sender) { TimerVerificaTimer(sender); });
  TimerVerificaServidor->SetOnTimer([this](TObject* sender) { TimerVerificaServidorTimer(sender); });
}

void TfrmPrincipal::BAtivarClick(TObject*) { broadcast_roads::Toggle(*this); }

// BDesativar sits at the same place as BAtivar, and the two are shown one at a time. Its click
// reuses BAtivarClick, so stopping goes through the same Toggle as starting.
void TfrmPrincipal::BDesativarClick(TObject*) { BAtivarClick(this); }

// The tray menu entry passes through BDesativarClick to BAtivarClick, so all three start/stop
// controls end in the one Toggle.
void TfrmPrincipal::MenuAtivar_DesativarClick(TObject*) { BDesativarClick(this); }

void TfrmPrincipal::BuildEncoderConfig() { encoder_supervisor::BuildEncoderConfig(*this); }

void TfrmPrincipal::StartEncoder() { encoder_supervisor::StartEncoder(*this); }

void TfrmPrincipal::TimerStatusTimer(TObject*) { encoder_supervisor::PollRunState(*this); }

void TfrmPrincipal::TimerVerificaTimer(TObject*) { encoder_supervisor::RestartStoppedEncoder(*this); }

void TfrmPrincipal::TimerVerificaServidorTimer(TObject*) { encoder_supervisor::RebuildAndRetry(*this); }

void TfrmPrincipal::PlayerVideoArquivoStop(TObject*) { broadcast_roads::PlayNextFile(*this); }

}  // namespace vc::console
