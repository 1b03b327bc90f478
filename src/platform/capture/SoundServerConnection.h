#pragma once
#include <chrono>

#include <pulse/pulseaudio.h>

namespace vc::platform {

// A blocking connection to the sound server on a main loop of its own. It
// never starts a server, and neither connecting nor any one answer waits
// longer than a short bound, so a missing or hung server cannot stall the
// caller.
class SoundServerConnection {
 public:
  static constexpr std::chrono::milliseconds kAnswerBound{1000};

  // Raises EMediaError when no server takes the connection in time.
  SoundServerConnection();
  ~SoundServerConnection();
  SoundServerConnection(const SoundServerConnection&) = delete;
  SoundServerConnection& operator=(const SoundServerConnection&) = delete;

  pa_context* Context() const { return context_; }

  // Runs the main loop until the operation has ended; raises EMediaError
  // saying what failed when it cannot be sent or is not answered in time.
  void Wait(pa_operation* operation, const char* what);

  [[noreturn]] void Fail(const char* what) const;

 private:
  // One round of the main loop, waiting no later than `deadline`; false once
  // the deadline has passed or the loop has failed.
  bool Iterate(std::chrono::steady_clock::time_point deadline);
  void Connect();
  void Release();

  pa_mainloop* loop_;
  pa_context* context_;
};

}  // namespace vc::platform
