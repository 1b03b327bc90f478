/*
 * Shows one panel of the shared display area by hiding the other panels. A panel outside the list,
 * such as the preview, hides all three.
 */
#include "console/DisplayPanels.h"

#include "console/TfrmPrincipal.h"

namespace vc::console {

void BringPanelForward(TfrmPrincipal& window, platform::TControl& panel) {
  for (platform::TControl* other :
       {static_cast<platform::TControl*>(window.PInfo), static_cast<platform::TControl*>(window.PSobre),
        static_cast<platform::TControl*>(window.ScrollBoxConfig)})
    if (other != &panel) other->Hide();
  panel.BringToFront();
}

}  // namespace vc::console
