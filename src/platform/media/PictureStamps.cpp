#include "platform/media/PictureStamps.h"

namespace vc::platform {
namespace {

// Some files stamp their pictures out of line (GStreamer's own MPEG-4
// encoder gives every frame the same time, hundreds of thousands of hours
// in), and a clocked sink would wait for that time forever. A picture whose
// stamp is not after the one before, or leaps far past where the picture
// before ended, is shown right after that one instead.
class PictureStamps {
 public:
  static constexpr GstClockTime kMaxLeap = 10 * GST_SECOND;

  static GstPadProbeReturn Repair(GstPad*, GstPadProbeInfo* info, gpointer self) {
    auto* stamps = static_cast<PictureStamps*>(self);
    if ((GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) != 0) {
      GST_PAD_PROBE_INFO_DATA(info) = stamps->Restamp(GST_PAD_PROBE_INFO_BUFFER(info));
    } else if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_SEGMENT) {
      const GstSegment* segment = nullptr;
      gst_event_parse_segment(GST_PAD_PROBE_INFO_EVENT(info), &segment);
      stamps->last_ = GST_CLOCK_TIME_NONE;
      stamps->next_ = segment->start;
    }
    return GST_PAD_PROBE_OK;
  }

 private:
  GstBuffer* Restamp(GstBuffer* buffer) {
    const GstClockTime stamp = GST_BUFFER_PTS(buffer);
    const bool inLine = GST_CLOCK_TIME_IS_VALID(stamp) &&
                        (!GST_CLOCK_TIME_IS_VALID(last_) || stamp > last_) && stamp <= next_ + kMaxLeap;
    if (!inLine) {
      buffer = gst_buffer_make_writable(buffer);
      GST_BUFFER_PTS(buffer) = next_;
    }
    last_ = GST_BUFFER_PTS(buffer);
    next_ = last_ + (GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 0);
    return buffer;
  }

  GstClockTime last_ = GST_CLOCK_TIME_NONE;
  GstClockTime next_ = 0;
};

}  // namespace

void RepairPictureStamps(GstPad* pad) {
  gst_pad_add_probe(pad, static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                    &PictureStamps::Repair, new PictureStamps(),
                    [](gpointer stamps) { delete static_cast<PictureStamps*>(stamps); });
}

}  // namespace vc::platform
