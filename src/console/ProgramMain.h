#pragma once

namespace vc::console {

// The program entry (the QApplication must exist): initialises the
// application, titles it "Vistacast", creates the one main window and runs
// the message loop until the application is told to terminate; then the main
// window is destroyed.
void ProgramMain();

}  // namespace vc::console
