#pragma once
// The end of the desktop session, the shutdown or log-off message of the
// platform: the session manager asking the program to commit its data, or a
// SIGTERM (how the system asks a process to end at shutdown). Either reaches
// the one callback, later, on the thread of the Qt event loop.
#include <functional>
#include <memory>

#include <QObject>

class QSocketNotifier;

namespace vc::platform {

class EndSessionSource : public QObject {
 public:
  // Installs the SIGTERM handler; only one source may live at a time.
  explicit EndSessionSource(std::function<void()> onEndSession);
  // Puts back the SIGTERM handler that was there before.
  ~EndSessionSource() override;

  EndSessionSource(const EndSessionSource&) = delete;
  EndSessionSource& operator=(const EndSessionSource&) = delete;

 private:
  void drainSignalPipe();
  void deliverLater();

  std::function<void()> onEndSession_;
  std::unique_ptr<QSocketNotifier> signalNotifier_;
};

}  // namespace vc::platform
