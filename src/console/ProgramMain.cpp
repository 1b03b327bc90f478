/*
 * Starts the application and sets its title, creates the main window into frmPrincipal, runs the
 * loop, then clears the pointer.
 */
#include "console/ProgramMain.h"

#include "console/TfrmPrincipal.h"
#include "platform/component/Application.h"

namespace vc::console {

using platform::Application;

void ProgramMain() {
  Application->Initialize();
  Application->SetTitle(QStringLiteral("Vistacast"));
  Application->CreateForm(&frmPrincipal);
  Application->Run();
  frmPrincipal = nullptr;
}

}  // namespace vc::console
