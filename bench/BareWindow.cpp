// A bare Qt window of the main window's size: the least that any Qt program
// costs to start and to idle, measured beside the program in the same run.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(722, 488);
  window.show();
  return application.exec();
}
