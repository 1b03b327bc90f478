#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vc::platform::gst {

// A thread that runs tasks one after the other, in the order they were
// handed over. Building a pipeline and changing its state can take from
// milliseconds to seconds (plug-ins load, devices open, files are probed), so
// the components do that here instead of on the user-interface thread; one
// thread for them all keeps the changes of one pipeline in order and lets a
// later pipeline find what an earlier one set up.
class MediaWorker {
 public:
  // The process's worker; what is still queued runs when the application ends.
  static MediaWorker& Shared();

  MediaWorker();
  // Runs every task queued so far, then ends the thread.
  ~MediaWorker();
  MediaWorker(const MediaWorker&) = delete;
  MediaWorker& operator=(const MediaWorker&) = delete;

  // Never blocks. A task must not throw.
  void Post(std::function<void()> task);
  // Returns once every task posted before has run. For tests and shutdown.
  void Drain();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace vc::platform::gst
