#include "platform/shell/EndSessionSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace vc::platform {
namespace {

// Runs the event loop until `done` or a generous deadline (a hang guard, not
// a speed check).
template <typename Done>
void processEventsUntil(Done done) {
  const QDeadlineTimer deadline(10000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

using Handler = void (*)(int);

Handler currentTermHandler() {
  struct sigaction action {};
  sigaction(SIGTERM, nullptr, &action);
  return action.sa_handler;
}

TEST(EndSessionSourceTest, TermSignalReachesTheCallbackOnTheEventLoop) {
  int calls = 0;
  QThread* callThread = nullptr;
  EndSessionSource source([&] {
    ++calls;
    callThread = QThread::currentThread();
  });

  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_EQ(calls, 0) << "the signal handler itself must not run the callback";
  processEventsUntil([&] { return calls > 0; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callThread, QCoreApplication::instance()->thread());

  ASSERT_EQ(raise(SIGTERM), 0);
  processEventsUntil([&] { return calls > 1; });
  EXPECT_EQ(calls, 2);
}

TEST(EndSessionSourceTest, PutsBackTheHandlerItReplaced) {
  const Handler before = currentTermHandler();
  {
    EndSessionSource source([] {});
    EXPECT_NE(currentTermHandler(), before);
    EXPECT_THROW(EndSessionSource([] {}), std::logic_error);
  }
  EXPECT_EQ(currentTermHandler(), before);
}

}  // namespace
}  // namespace vc::platform
