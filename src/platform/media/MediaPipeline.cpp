/*
 * Wraps one GStreamer pipeline and carries its bus reports to the thread that owns this object.
 * The constructor gives the bus a sync handler that reaches this object only through a separately
 * allocated link, which the destructor cuts under its lock. Messages arrive on whichever thread
 * posted them and become queued calls to OnEndOfStream or OnError. Start clears the first error,
 * sets the state, can poll until the state is reached, and on any failure stops to NULL and
 * rethrows. Stop bumps the run counter so that reports queued before it are dropped.
 */
#include "platform/media/MediaPipeline.h"

#include <QDeadlineTimer>
#include <QMetaObject>

#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {
// Each state query blocks at most this long, so bus errors and the deadline are checked between
// slices: a 10 s timeout allows about 200 polls.
constexpr GstClockTime kWaitSlice = 50 * GST_MSECOND;
}

MediaPipeline::MediaPipeline(GstElement* pipeline) : pipeline_(pipeline), busLink_(new BusLink{{}, nullptr}) {
  gst::EnsureInitialized();
  // A floating reference is sunk so the destructor's single unref balances it; a reference that is
  // already owned is taken over as is.
  if (g_object_is_floating(pipeline_)) gst_object_ref_sink(pipeline_);
  // The bus gets the link, not this object, together with a deleter for it, so the handler may
  // outlive this object.
  gst::SetBusSyncHandler(pipeline_, &MediaPipeline::HandleBusMessage, busLink_,
                         [](gpointer link) { delete static_cast<BusLink*>(link); });
  // Joined under the lock, so a streaming thread that finds the object also
  // sees it whole.
  std::lock_guard lock(busLink_->mutex);
  busLink_->owner = this;
}

// The stop ends the streaming threads, but a thread that posts on the bus
// afterwards, or is still inside the handler, must find no object: the link
// is cut before anything of this object goes.
MediaPipeline::~MediaPipeline() {
  // Stop waits until the state change has finished, so no streaming thread is still running when
  // the link is cut.
  Stop(GST_STATE_NULL);
  {
    std::lock_guard lock(busLink_->mutex);
    busLink_->owner = nullptr;
  }
  gst::SetBusSyncHandler(pipeline_, nullptr, nullptr);
  gst_object_unref(pipeline_);
}

void MediaPipeline::Start(GstState target, Wait wait) {
  {
    std::lock_guard lock(errorMutex_);
    // Cleared so that an error from an earlier run is not reported for this one.
    firstError_.clear();
  }
  try {
    if (gst_element_set_state(pipeline_, target) == GST_STATE_CHANGE_FAILURE) throw EMediaError(FirstError());
    if (wait == Wait::kUntilReached) WaitForState(target);
  } catch (...) {
    // Whether set_state failed, the wait found an error or the wait timed out, the pipeline is
    // left in NULL.
    Stop(GST_STATE_NULL);
    throw;
  }
}

void MediaPipeline::WaitForState(GstState target) {
  const QDeadlineTimer deadline(kStateTimeout);
  for (;;) {
    GstState state = GST_STATE_VOID_PENDING;
    const GstStateChangeReturn result = gst_element_get_state(pipeline_, &state, nullptr, kWaitSlice);
    if (result == GST_STATE_CHANGE_FAILURE) throw EMediaError(FirstError());
    // ASYNC means the change is still under way; any other result with the target reached ends the
    // wait.
    if (result != GST_STATE_CHANGE_ASYNC && state == target) return;
    // Live pipelines do not preroll, so waiting for them would never finish; NO_PREROLL counts as
    // reached.
    if (result == GST_STATE_CHANGE_NO_PREROLL) return;
    {
      std::lock_guard lock(errorMutex_);
      // An error posted while the change is still pending ends the wait at once instead of at the
      // timeout.
      if (!firstError_.isEmpty()) throw EMediaError(firstError_);
    }
    if (deadline.hasExpired())
      throw EMediaError(QStringLiteral("The media pipeline did not start within %1 s.")
                            .arg(std::chrono::duration_cast<std::chrono::seconds>(kStateTimeout).count()));
  }
}

void MediaPipeline::Stop(GstState target) {
  gst_element_set_state(pipeline_, target);
  gst_element_get_state(pipeline_, nullptr, nullptr, GST_CLOCK_TIME_NONE);
  // Reports queued before this point carry the old run value and are dropped when they arrive.
  ++run_;
}

UnicodeString MediaPipeline::FirstError() {
  std::lock_guard lock(errorMutex_);
  return firstError_.isEmpty() ? QStringLiteral("The media pipeline failed to start.") : firstError_;
}

GstBusSyncReply MediaPipeline::HandleBusMessage(GstBus*, GstMessage* message, gpointer link) {
  {
    auto* busLink = static_cast<BusLink*>(link);
    std::lock_guard lock(busLink->mutex);
    // Holding the lock keeps the destructor from clearing the owner while a report is running.
    if (busLink->owner != nullptr) busLink->owner->Report(message);
  }
  gst_message_unref(message);  // a sync handler that drops a message frees it
  return GST_BUS_DROP;
}

// Runs on whichever thread posted the message.
void MediaPipeline::Report(GstMessage* message) {
  // Read on the posting thread before the call is queued, then compared on the owner's thread.
  const unsigned run = run_;
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
      QMetaObject::invokeMethod(
          this,
          [this, run] {
            if (run == run_ && OnEndOfStream) OnEndOfStream();
          },
          Qt::QueuedConnection);
      break;
    case GST_MESSAGE_ERROR: {
      const UnicodeString text = gst::MessageText(message);
      {
        std::lock_guard lock(errorMutex_);
        // Only the first error is kept for Start's exception; later errors still reach OnError.
        if (firstError_.isEmpty()) firstError_ = text;
      }
      QMetaObject::invokeMethod(
          this,
          [this, run, text] {
            if (run == run_ && OnError) OnError(text);
          },
          Qt::QueuedConnection);
      break;
    }
    default:
      break;
  }
}

}  // namespace vc::platform
