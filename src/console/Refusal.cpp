/*
 * Refuses an entry: the box is shown and closed before the focus moves, and the abort then ends
 * the caller's handler.
 */
#include "console/Refusal.h"

#include "console/ProgramMessageBox.h"
#include "platform/component/Exception.h"
#include "platform/component/Label.h"
#include "platform/component/WinControl.h"

namespace vc::console {

void Refuse(const platform::TLabel& message, platform::TWinControl* focus) {
  ProgramMessageBox(message.Caption() + QLatin1Char('.'), platform::MB_OK | platform::MB_ICONWARNING);
  // A null focus skips the focus step.
  if (focus != nullptr && focus->CanFocus()) focus->SetFocus();
  platform::Abort();
}

}  // namespace vc::console
