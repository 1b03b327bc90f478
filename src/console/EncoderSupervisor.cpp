/*
 * Runs the main window's encoder cycle. BuildEncoderConfig writes the document for the source kind
 * and profile through the window's XML component into the user's configuration file. StartEncoder
 * creates a new encoder on that file and turns on TimerStatus, whose ticks are handled by
 * PollRunState. PollRunState copies the run state into FEncoderState, and RestartStoppedEncoder
 * and RebuildAndRetry read that state to decide whether to start again.
 */
#include "console/EncoderSupervisor.h"

#include <QFileInfo>

#include "console/BroadcastStatus.h"
#include "console/EncoderConfigFile.h"
#include "console/EncoderDocumentSources.h"
#include "console/TfrmPrincipal.h"
#include "platform/core/CodePage1252.h"
#include "platform/encoder/CoWMEncoder.h"

namespace vc::console::encoder_supervisor {

using namespace vc::platform;

void BuildEncoderConfig(TfrmPrincipal& window) {
  TXMLDocument& xml = *window.XML;
  // Clearing first means the saved document holds only this build's text; when
  // BuildEncoderDocument yields no text, nothing is added after the clear.
  xml.XML()->Clear();
  EncoderDocumentSources sources(window, *window.lblEmBranco, *window.cdsArquivos, *window.cdsArquivosEndereco,
                                 window.PlayerCapturaVideo->TVTuner());
  if (const auto text = BuildEncoderDocument(SourceKindOf(window.sTipoEntradaDados), window.FProfile, sources))
    xml.XML()->Add(FromCodePage1252(*text));
  // The component is made active so it holds the added lines for the save, and is inactive again
  // afterwards.
  xml.SetActive(true);
  xml.SaveToFile(EncoderConfigFilePath(window.sUsuario));
  xml.SetActive(false);
}

void StartEncoder(TfrmPrincipal& window) {
  const UnicodeString path = EncoderConfigFilePath(window.sUsuario);
  // Without the file, FEncoder, FEncoderState and TimerStatus keep whatever they held before.
  if (!QFileInfo(path).isFile()) return;
  window.FEncoder = CoWMEncoder::Create();
  window.FEncoder->Load(path);
  window.FEncoder->Start();
  window.FEncoderState = static_cast<std::uint8_t>(window.FEncoder->RunState());
  window.TimerStatus->SetEnabled(true);
}

void PollRunState(TfrmPrincipal& window) {
  window.FEncoderState = static_cast<std::uint8_t>(window.FEncoder->RunState());
  // A stopped encoder is reset and the poll switched off, but this last tick still looks up its
  // row below so the stopped state is shown.
  if (window.FEncoderState == kEncoderStopped) {
    window.FEncoder->Reset();
    window.TimerStatus->SetEnabled(false);
  }
  // A state with no row changes neither the display nor FBroadcasting.
  if (const RunStateRow* row = RunStateRowOf(window.FEncoderState)) {
    ShowRunState(window, *row);
    window.FBroadcasting = row->broadcasting;
    if (window.FEncoderState == kEncoderRunning) window.TimerVerificaServidor->SetEnabled(false);
  }
  // Lets pending window messages be handled within the tick.
  Application->ProcessMessages();
}

void RestartStoppedEncoder(TfrmPrincipal& window) {
  // TimerVerifica is off while the restart runs and is switched on again afterwards, whatever the
  // state was.
  window.TimerVerifica->SetEnabled(false);
  if (window.FEncoderState == kEncoderStopped) window.StartEncoder();
  window.TimerVerifica->SetEnabled(true);
}

void RebuildAndRetry(TfrmPrincipal& window) {
  // A running encoder is left alone. Otherwise the file must be rewritten before StartEncoder,
  // because the new encoder loads it.
  if (window.FEncoderState == kEncoderRunning) return;
  window.BuildEncoderConfig();
  window.StartEncoder();
}

}  // namespace vc::console::encoder_supervisor
