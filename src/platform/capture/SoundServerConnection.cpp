/*
 * Opens a PulseAudio context on a main loop of its own and blocks until the context is ready.
 * Later requests go through Wait, which turns the loop until the operation ends or kAnswerBound
 * has passed. Connect and Wait each set one deadline, and Iterate gives the loop only the time
 * left before it, so no single step can run past the deadline. Every failure leaves through Fail
 * as an EMediaError, whose text carries the context's error, or "no answer in time" when
 * PulseAudio reports none.
 */
#include "platform/capture/SoundServerConnection.h"

#include "platform/gst/MediaError.h"

namespace vc::platform {

using Clock = std::chrono::steady_clock;

SoundServerConnection::SoundServerConnection()
    : loop_(pa_mainloop_new()), context_(pa_context_new(pa_mainloop_get_api(loop_), "Vistacast")) {
  try {
    Connect();
  } catch (const EMediaError&) {
    // A constructor that throws never runs the destructor, so the context and loop are released
    // here before the error is passed on.
    Release();
    throw;
  }
}

SoundServerConnection::~SoundServerConnection() { Release(); }

void SoundServerConnection::Wait(pa_operation* operation, const char* what) {
  if (operation == nullptr) Fail(what);
  const auto deadline = Clock::now() + kAnswerBound;
  bool answered = true;
  while (answered && pa_operation_get_state(operation) == PA_OPERATION_RUNNING) answered = Iterate(deadline);
  // Cancelling stops the operation's callback from running on a later round, when the data it
  // writes to may be gone.
  if (!answered) pa_operation_cancel(operation);
  pa_operation_unref(operation);
  if (!answered) Fail(what);
}

void SoundServerConnection::Fail(const char* what) const {
  const int error = pa_context_errno(context_);
  const QString reason = error != PA_OK ? QString::fromUtf8(pa_strerror(error)) : QStringLiteral("no answer in time");
  throw EMediaError(QStringLiteral("Cannot %1 the sound server: %2").arg(QLatin1String(what), reason));
}

bool SoundServerConnection::Iterate(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
  // With 300 ms left, the loop's poll gets a timeout of 300000 µs; the bound of 1000 ms keeps this
  // well inside int.
  if (left.count() <= 0) return false;
  return pa_mainloop_prepare(loop_, static_cast<int>(left.count())) >= 0 && pa_mainloop_poll(loop_) >= 0 &&
         pa_mainloop_dispatch(loop_) >= 0;
}

void SoundServerConnection::Connect() {
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) Fail("connect to");
  const auto deadline = Clock::now() + kAnswerBound;
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) return;
    if (!PA_CONTEXT_IS_GOOD(state) || !Iterate(deadline)) Fail("connect to");
  }
}

void SoundServerConnection::Release() {
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  pa_mainloop_free(loop_);
}

}  // namespace vc::platform
