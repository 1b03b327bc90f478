#pragma once
// The application's message loop as the program runs it, and a log of the
// requests to end it.
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace vc::test {

// Records, in order, the steps the test names and each request to end the
// application's message loop ("quit").
class LoopLog : public QObject {
 public:
  LoopLog() { qApp->installEventFilter(this); }
  ~LoopLog() override { qApp->removeEventFilter(this); }

  QStringList steps;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::Quit) steps.append("quit");
    return false;
  }
};

// Runs the application's message loop as the program does, starting with
// `first`; a loop that nothing ends stops after a generous bound with 99.
inline int RunLoop(const std::function<void()>& first) {
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, [] { QApplication::exit(99); });
  bound.start(15000);
  QTimer::singleShot(0, qApp, first);
  return QApplication::exec();
}

}  // namespace vc::test
