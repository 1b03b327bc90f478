/*
 * Tests that EndSessionSource turns SIGTERM into a callback run later on the application's
 * event-loop thread rather than in the signal handler. It also checks that only one instance may
 * exist at a time and that destruction restores the SIGTERM handler it replaced.
 */
#include "platform/shell/EndSessionSource.h"

#include <QCoreApplication>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

#include "support/WaitFor.h"

namespace vc::platform {
namespace {

using Handler = void (*)(int);

Handler currentTermHandler() {
  // A null new action only reads the installed handler.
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

  // raise returns after the handler has run, so a callback made inside the handler would already
  // show here.
  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_EQ(calls, 0) << "the signal handler itself must not run the callback";
  test::WaitFor([&] { return calls > 0; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callThread, QCoreApplication::instance()->thread());

  // A second signal still arrives, so the handler stays installed after the first.
  ASSERT_EQ(raise(SIGTERM), 0);
  test::WaitFor([&] { return calls > 1; });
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
