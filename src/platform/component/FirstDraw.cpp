/*
 * Runs a callback once, after a window's first paint. A window that is already drawn gets a
 * zero-delay timer on the context; otherwise an event filter waits for its first Paint event. The
 * watcher is a child of the context, so deleting the context also deletes the watcher and its
 * pending timer.
 */
#include "platform/component/FirstDraw.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vc::platform {
namespace {

// Waits for the window's first paint; lives as long as the context at most.
class FirstDrawWatch : public QObject {
 public:
  FirstDrawWatch(QWidget* window, QObject* context, std::function<void()> action)
      : QObject(context), action_(std::move(action)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // The filter is removed first so later paints do nothing. The action is queued instead of
      // running inside the paint event, and the watcher then deletes itself.
      QTimer::singleShot(0, this, [this] {
        action_();
        deleteLater();
      });
    }
    // Returning false lets the paint reach the window as usual.
    return false;
  }

 private:
  std::function<void()> action_;
};

bool Drawn(const QWidget* window) {
  // A window counts as drawn only when it is visible and its native window is exposed.
  return window->isVisible() && window->windowHandle() != nullptr && window->windowHandle()->isExposed();
}

}  // namespace

void RunAfterFirstDraw(QWidget* window, QObject* context, std::function<void()> action) {
  if (Drawn(window))
    QTimer::singleShot(0, context, std::move(action));
  else
    new FirstDrawWatch(window, context, std::move(action));
}

}  // namespace vc::platform
