// Program entry.
#include <QApplication>

#include "console/ProgramMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vc::console::ProgramMain();
  return 0;
}
