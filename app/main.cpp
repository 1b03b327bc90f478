// Program entry.
#include <QApplication>

#include "console/ProgramMain.h"
#include "platform/core/ThreadArenas.h"

int main(int argc, char** argv) {
  // Runs before the QApplication is constructed, so it comes ahead of anything that object starts.
  vc::platform::GiveEveryThreadItsOwnArena();
  QApplication app(argc, argv);
  vc::console::ProgramMain();
  return 0;
}
