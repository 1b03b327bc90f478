// Program entry.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vistacast"));
  QLabel window(QStringLiteral("Vistacast: live studio streaming console"));
  window.setWindowTitle(QStringLiteral("Vistacast"));
  window.resize(722, 488);
  window.setAlignment(Qt::AlignCenter);
  window.show();
  return app.exec();
}
