// The main window's life: its making (the creation event itself is
// TfrmPrincipalStartup.cpp), the refusal to close while broadcasting,
// destruction, the end of the desktop session and the application's exception
// event.
#include "console/TfrmPrincipal.h"

#include "console/ErrorLog.h"
#include "console/ProgramMessageBox.h"
#include "console/artwork/Artwork.h"
#include "platform/component/MetaClass.h"
#include "platform/shell/IconHandle.h"

namespace vc::console {

using namespace vc::platform;

// Null until something assigns it; nothing in this file does.
TfrmPrincipal* frmPrincipal = nullptr;

namespace {

// The four broadcast animation frames, in ONAIR1 to ONAIR4 order, handed to the tray icon when it
// is made.
BroadcastTrayIcon::Frames AnimationFrames() {
  return {LoadIconA(HInstance, "ONAIR1"), LoadIconA(HInstance, "ONAIR2"), LoadIconA(HInstance, "ONAIR3"),
          LoadIconA(HInstance, "ONAIR4")};
}

}  // namespace

VC_DEFINE_CLASS(TfrmPrincipal, TForm)

TfrmPrincipal::TfrmPrincipal(TComponent* owner) : TForm(owner) {
  RegisterArtwork();
  CreateComponents();
  // The store holds references to the data set and its address field, so it can only be made after
  // CreateComponents has created both; before that call the two members are still null.
  settingsStore_ = std::make_unique<SettingsStore>(*this, *cdsArquivos, *cdsArquivosEndereco);
  FTrayIcon = std::make_unique<BroadcastTrayIcon>(AnimationFrames());
  ConnectEvents();
  // A session end from the source is routed through WndProc with wParam 1, so it takes the same
  // path, and the same exception handling, as a received WM_ENDSESSION.
  endSession_ = std::make_unique<EndSessionSource>([this] { WndProc(WM_ENDSESSION, 1, 0); });
  // FormCreate runs last, once every component, the settings store, the tray icon and every
  // handler exist.
  Application->RunHandler(this, [this] { FormCreate(this); });
}

TfrmPrincipal::~TfrmPrincipal() = default;

void TfrmPrincipal::ConnectEvents() {
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
  ApplicationEvents1->OnException = [this](TObject* sender, Exception& e) { ApplicationEvents1Exception(sender, e); };
  TimerIcone->SetOnTimer([this](TObject* sender) { TimerIconeTimer(sender); });
  ConnectBroadcastEvents();
  ConnectPreviewEvents();
  ConnectInfoPageEvents();
  ConnectDeviceEvents();
  ConnectFileListEvents();
  ConnectSettingsEvents();
  ConnectTrayEvents();
  ConnectWindowButtonEvents();
  ConnectPanelEvents();
}

// Only WM_ENDSESSION and WM_USER are acted on; any other message passes through the handler doing
// nothing.
void TfrmPrincipal::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  TMessage received{message, wParam, lParam};
  Application->RunHandler(this, [&] {
    if (message == WM_ENDSESSION) WMEndSession(received);
    if (message == WM_USER) WMTrayIcon(received);
  });
}

void TfrmPrincipal::FormClose(TObject*, TCloseAction&) {
  // When no broadcast is running the close goes ahead; otherwise the message is shown and Abort
  // stops the close.
  if (!FBroadcasting) return;
  ProgramMessageBox(lblNecessarioPararTransmissaoFinalizarSistema->Caption(), MB_OK | MB_ICONINFORMATION);
  Abort();
}

void TfrmPrincipal::FormDestroy(TObject*) {
  // The settings are saved first. The tray entry is then removed, and pending messages are handled
  // before the application is told to terminate.
  settingsStore_->SaveSettingsAtClose();
  FTrayIcon->Remove();
  Application->ProcessMessages();
  Application->Terminate();
}

// The session ends whatever the message says; a broadcast keeps the program running.
void TfrmPrincipal::WMEndSession(TMessage&) {
  if (FBroadcasting)
    ProgramMessageBox(lblNecessarioPararTransmissaoAntesDesligarWindows->Caption(), MB_OK | MB_ICONINFORMATION);
  else
    Application->Terminate();
}

void TfrmPrincipal::LoadSettings() { settingsStore_->LoadSettings(); }

void TfrmPrincipal::SaveSettings() { settingsStore_->SaveSettings(); }

void TfrmPrincipal::WriteKbpsSetting() { settingsStore_->WriteKbps(); }

void TfrmPrincipal::ApplicationEvents1Exception(TObject*, Exception& E) {
  // Only the exception's class name and message are logged; this handler shows nothing to the
  // user.
  LogUnhandledException(E.ClassName(), E.Message());
}

// Fires every 600 ms (the interval set in CreateTimers), and each tick is handed to the tray icon.
void TfrmPrincipal::TimerIconeTimer(TObject*) { FTrayIcon->TimerIconeTimer(); }

}  // namespace vc::console
