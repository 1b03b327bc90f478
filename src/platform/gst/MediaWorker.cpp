#include "platform/gst/MediaWorker.h"

#include <QCoreApplication>

namespace vc::platform::gst {

// Never destroyed: it would go among the statics that its tasks may still
// use. What is queued runs when the application ends, before those go.
MediaWorker& MediaWorker::Shared() {
  static MediaWorker* const worker = [] {
    qAddPostRoutine([] { Shared().Drain(); });
    return new MediaWorker;
  }();
  return *worker;
}

MediaWorker::MediaWorker() : thread_([this] { Run(); }) {}

MediaWorker::~MediaWorker() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void MediaWorker::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void MediaWorker::Drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void MediaWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
    if (tasks_.empty()) return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    lock.unlock();
    task();
    task = nullptr;  // what the task holds goes here, off the caller's thread
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

}  // namespace vc::platform::gst
