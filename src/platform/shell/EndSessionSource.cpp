#include "platform/shell/EndSessionSource.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vc::platform {
namespace {

// The signal handler only writes a byte into this pair; the event loop reads
// it at the other end.
int signalPipe[2] = {-1, -1};
struct sigaction previousAction {};

void onTermSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
  errno = savedErrno;
}

void installTermHandler() {
  if (signalPipe[0] != -1) throw std::logic_error("an end-of-session source is already installed");
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
    throw std::runtime_error("cannot create the end-of-session signal pipe");
  struct sigaction action {};
  action.sa_handler = onTermSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &previousAction);
}

void uninstallTermHandler() {
  ::sigaction(SIGTERM, &previousAction, nullptr);
  for (int& end : signalPipe) {
    ::close(end);
    end = -1;
  }
}

}  // namespace

EndSessionSource::EndSessionSource(std::function<void()> onEndSession)
    : onEndSession_(std::move(onEndSession)) {
  installTermHandler();
  signalNotifier_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
  connect(signalNotifier_.get(), &QSocketNotifier::activated, this, [this] { drainSignalPipe(); });
  // The session manager must not wait on us: what the callback does (a
  // notice, the end of the program) runs after the request has returned.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { deliverLater(); });
}

EndSessionSource::~EndSessionSource() {
  signalNotifier_.reset();
  uninstallTermHandler();
}

void EndSessionSource::drainSignalPipe() {
  char bytes[64];
  while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
  }
  onEndSession_();
}

void EndSessionSource::deliverLater() {
  QMetaObject::invokeMethod(this, [this] { onEndSession_(); }, Qt::QueuedConnection);
}

}  // namespace vc::platform
