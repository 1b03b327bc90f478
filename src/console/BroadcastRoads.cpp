/*
 * Runs the main window's start and stop of a broadcast, and the advance through the file list.
 * Toggle chooses a road by FBroadcasting. The start road switches the buttons and tray entry,
 * builds and starts the encoder, starts the source chosen by sTipoEntradaDados and enables the
 * timers. The stop road undoes these in its own order. The start road attaches an OnStop handler
 * to the file player only for a file list; the stop road removes it first. PlayNextFile moves that
 * player to the row after the file that ended.
 */
#include "console/BroadcastRoads.h"

#include "console/BroadcastStatus.h"
#include "console/LocalPreview.h"
#include "console/ProgramMessageBox.h"
#include "console/SourceKind.h"
#include "console/TfrmPrincipal.h"
#include "console/TrayMenuImages.h"
#include "platform/encoder/EncoderRunState.h"

namespace vc::console::broadcast_roads {

using namespace vc::platform;

namespace {

// Both roads disable the tray entry here and re-enable it only as their last step.
void ShowTrayEntry(TfrmPrincipal& window, const TLabel& caption, int image) {
  window.MenuAtivar_Desativar->SetCaption(caption.Caption());
  window.MenuAtivar_Desativar->SetImageIndex(image);
  window.MenuAtivar_Desativar->SetEnabled(false);
}

UnicodeString CurrentPath(const TfrmPrincipal& window) { return window.cdsArquivosEndereco->AsString(); }

void StartLocalSource(TfrmPrincipal& window) {
  switch (SourceKindOf(window.sTipoEntradaDados)) {
    case SourceKind::Devices:
      window.PlayerCapturaVideo->Open();
      window.PlayerCapturaVideo->Start();
      break;
    case SourceKind::FileList:
      window.cdsArquivos->First();
      window.PlayerVideoArquivo->SetFileName(CurrentPath(window));
      window.PlayerVideoArquivo->Open();
      window.PlayerVideoArquivo->SetEnabled(true);
      break;
    case SourceKind::Screen:
      window.PlayerCapturaTela->SetEnabled(true);
      break;
  }
}

void StopLocalSource(TfrmPrincipal& window) {
  switch (SourceKindOf(window.sTipoEntradaDados)) {
    case SourceKind::Devices:
      window.PlayerCapturaVideo->Stop();
      window.PlayerCapturaVideo->Close();
      break;
    case SourceKind::FileList:
      window.PlayerVideoArquivo->SetFileName(UnicodeString());
      window.PlayerVideoArquivo->SetEnabled(false);
      window.PlayerVideoArquivo->Close();
      break;
    case SourceKind::Screen:
      window.PlayerCapturaTela->SetEnabled(false);
      break;
  }
}

void StartRoadSteps(TfrmPrincipal& window) {
  window.BAtivar->Hide();
  window.BDesativar->Show();
  // The stop button stays disabled until every later step has run, so a failing step leaves it
  // disabled.
  window.BDesativar->SetEnabled(false);
  ShowTrayEntry(window, *window.lblParar, kStopImage);
  ShowRunState(window, *RunStateRowOf(kEncoderStarting));
  window.BuildEncoderConfig();
  window.StartEncoder();
  StartLocalSource(window);
  ReapplyMonitorAndPreview(window);
  window.TimerIcone->SetEnabled(true);
  window.TimerVerificaServidor->SetEnabled(true);
  window.TimerVerifica->SetEnabled(true);
  if (SourceKindOf(window.sTipoEntradaDados) == SourceKind::FileList)
    window.PlayerVideoArquivo->OnStop = [&window](QObject*) {
      Application->RunHandler(&window, [&window] { window.PlayerVideoArquivoStop(&window); });
    };
  window.BDesativar->SetEnabled(true);
  window.MenuAtivar_Desativar->SetEnabled(true);
}

void StartRoad(TfrmPrincipal& window) {
  // The flag is set before any step, so the toggle that follows a failure takes the stop road.
  window.FBroadcasting = true;
  try {
    StartRoadSteps(window);
  } catch (const std::exception& failure) {
    ProgramMessageBox(QString::fromUtf8(failure.what()), MB_OK | MB_ICONWARNING);
    window.BAtivarClick(&window);
  }
}

void StopRoad(TfrmPrincipal& window) {
  // The handler is removed before the file player is closed further down in StopLocalSource.
  window.PlayerVideoArquivo->OnStop = nullptr;
  window.TimerVerificaServidor->SetEnabled(false);
  window.TimerVerifica->SetEnabled(false);
  window.TimerStatus->SetEnabled(false);
  window.PDisplayVideo->Hide();
  window.BDesativar->Hide();
  window.BAtivar->Show();
  window.BAtivar->SetEnabled(false);
  ShowTrayEntry(window, *window.lblTransmitir, kStartImage);
  // The flag drops before the encoder stop, so a stop that throws still leaves the window not
  // broadcasting.
  window.FBroadcasting = false;
  if (window.FEncoder) {
    try {
      window.FEncoder->Stop();
    } catch (const std::exception&) {
      // A stop that fails leaves nothing to do: the broadcast ends all the same.
    }
  }
  window.TimerIcone->SetEnabled(false);
  window.FTrayIcon->ShowFirstFrame();
  StopLocalSource(window);
  ShowRunState(window, *RunStateRowOf(kEncoderStopped));
  window.BAtivar->SetEnabled(true);
  window.MenuAtivar_Desativar->SetEnabled(true);
}

}  // namespace

void Toggle(TfrmPrincipal& window) {
  if (window.FBroadcasting)
    StopRoad(window);
  else
    StartRoad(window);
}

// Finds the row of the file that ended, steps to the next row and wraps to the first after the
// last. Example: with rows a, b and c, and c ended, Next reaches Eof, so First selects a. The
// player's file name is cleared before the search and set again after it.
void PlayNextFile(TfrmPrincipal& window) {
  TVLDSVideoPlayer& player = *window.PlayerVideoArquivo;
  const UnicodeString ended = player.FileName();
  player.SetFileName(UnicodeString());
  window.cdsArquivos->Locate(window.cdsArquivosEndereco->FieldName(), ended);
  window.cdsArquivos->Next();
  if (window.cdsArquivos->Eof()) window.cdsArquivos->First();
  player.SetFileName(CurrentPath(window));
  player.SetEnabled(true);
}

}  // namespace vc::console::broadcast_roads
