/*
 * Maps each encoder run state to what the status label shows, and writes that row onto the window.
 */
#include "console/BroadcastStatus.h"

#include "console/TfrmPrincipal.h"
#include "platform/encoder/EncoderRunState.h"

namespace vc::console {

using namespace vc::platform;

// The rows are function statics, so the returned pointers stay valid for the whole run. Callers
// must check for nullptr on any other state.
const RunStateRow* RunStateRowOf(std::uint8_t state) {
  static const RunStateRow kStarting{&TfrmPrincipal::lblConectando, true, clYellow, false};
  static const RunStateRow kRunning{&TfrmPrincipal::lblConectado, false, clLime, true};
  static const RunStateRow kStopping{&TfrmPrincipal::lblDesconectando, true, clYellow, false};
  static const RunStateRow kStopped{&TfrmPrincipal::lblDesconectado, false, clRed, false};
  switch (state) {
    case kEncoderStarting:
      return &kStarting;
    case kEncoderRunning:
      return &kRunning;
    case kEncoderStopping:
      return &kStopping;
    case kEncoderStopped:
      return &kStopped;
    default:
      return nullptr;
  }
}

void ShowRunState(TfrmPrincipal& window, const RunStateRow& row) {
  const UnicodeString word = (window.*row.word)->Caption();
  // Example: the starting row shows the caption of lblConectando followed by "..." in yellow.
  window.LStatus->SetCaption(row.ellipsis ? word + QStringLiteral("...") : word);
  window.LStatus->Font()->SetColor(row.color);
}

}  // namespace vc::console
