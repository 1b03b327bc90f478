/*
 * Writes test clips by building one gst-launch description per clip and format. The description is
 * a muxer feeding a filesink, a picture branch and a sound branch, each branch passing through its
 * encoder when the format names one. WriteTestClip runs that pipeline until EOS or an error,
 * waiting at most 30 s. Unless the format turns it off, pad probes first restamp the encoders'
 * output from zero. The file also defines the format constants and checks which element factories
 * are installed.
 */
#include "support/media/TestMediaFiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gst/GstRuntime.h"

namespace vc::test {
namespace {
// Ten buffers per second, so each sound buffer lasts a tenth of a second.
constexpr int kSoundBuffersPerSecond = 10;

// Encoders stamp their output oddly (libav video encoders start 1000 hours
// in, with a segment moved to match; avenc_mpeg4 gives every frame the same
// time), and asfmux writes the stamps as they come. Encoders without
// reordered frames keep their output in input order, so laying the buffers
// end to end in a segment from zero is exact.
GstPadProbeReturn RestampFromZero(GstPad*, GstPadProbeInfo* info, gpointer position) {
  auto* next = static_cast<GstClockTime*>(position);
  // Each segment event is replaced by a fresh TIME segment that starts at zero, matching the
  // restamped buffers.
  if ((GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) != 0) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_SEGMENT) return GST_PAD_PROBE_OK;
    GstSegment segment;
    gst_segment_init(&segment, GST_FORMAT_TIME);
    gst_event_unref(event);
    GST_PAD_PROBE_INFO_DATA(info) = gst_event_new_segment(&segment);
    return GST_PAD_PROBE_OK;
  }
  // Each buffer takes the running position as both PTS and DTS, then moves it on by its duration.
  // A buffer without a duration leaves the position where it was, so the next buffer gets the same
  // stamp.
  GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
  GST_BUFFER_PTS(buffer) = *next;
  GST_BUFFER_DTS(buffer) = *next;
  if (GST_BUFFER_DURATION_IS_VALID(buffer)) *next += GST_BUFFER_DURATION(buffer);
  GST_PAD_PROBE_INFO_DATA(info) = buffer;
  return GST_PAD_PROBE_OK;
}

// Formats without an encoder have no element of that name, and nothing is done for them.
void RestampOutputFromZero(GstElement* pipeline, const char* encoderName) {
  GstElement* encoder = gst_bin_get_by_name(GST_BIN(pipeline), encoderName);
  if (encoder == nullptr) return;
  GstPad* pad = gst_element_get_static_pad(encoder, "src");
  // The probe owns the heap position: the destroy notify frees it when the probe goes away.
  gst_pad_add_probe(pad, static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM), &RestampFromZero, new GstClockTime(0),
                    [](gpointer position) { delete static_cast<GstClockTime*>(position); });
  gst_object_unref(pad);
  // Drops the reference that gst_bin_get_by_name took.
  gst_object_unref(encoder);
}

QString Encoder(const char* encoder, const char* name) {
  // An empty encoder adds nothing, so the raw stream goes straight to the queue; "x264enc
  // bframes=0" with "videoencoder" gives "x264enc bframes=0 name=videoencoder ! ".
  return *encoder == '\0' ? QString() : QStringLiteral("%1 name=%2 ! ").arg(QLatin1String(encoder), QLatin1String(name));
}

const char* PatternOf(ClipPicture picture) {
  switch (picture) {
    case ClipPicture::ScrollingBars: return "pattern=smpte75 horizontal-speed=4";
    case ClipPicture::Noise: return "pattern=snow";
    case ClipPicture::Ball: break;
  }
  return "pattern=ball";
}

QString PictureBranch(const TestClip& clip, const TestVideoFormat& format) {
  // A picture rate of 0 leaves out the picture branch.
  if (clip.rateNumerator == 0) return {};
  // Rounded picture count: 6 s at 25/1 gives 150, and 6 s at 30000/1001 gives 179.82, rounded to
  // 180.
  const auto pictures = std::llround(clip.seconds * clip.rateNumerator / clip.rateDenominator);
  return QStringLiteral("videotestsrc num-buffers=%1 %2 ! video/x-raw,width=%3,height=%4,framerate=%5/%6 "
                        "! %7queue ! mux. ")
      .arg(pictures)
      .arg(QLatin1String(PatternOf(clip.picture)))
      .arg(clip.width)
      .arg(clip.height)
      .arg(clip.rateNumerator)
      .arg(clip.rateDenominator)
      .arg(Encoder(format.videoEncoder, "videoencoder"));
}

// Buffers of a tenth of a second, so that every rate gives the length exactly.
QString SoundBranch(const TestClip& clip, const TestVideoFormat& format) {
  // 0 channels leaves out the sound branch. At 48000 Hz each buffer holds 4800 samples, and 6 s
  // gives 60 buffers.
  if (clip.channels == 0) return {};
  return QStringLiteral("audiotestsrc num-buffers=%1 samplesperbuffer=%2 freq=%3 ! audio/x-raw,rate=%4,channels=%5 "
                        "! audioconvert ! %6queue ! mux.")
      .arg(std::llround(clip.seconds * kSoundBuffersPerSecond))
      .arg(clip.soundRate / kSoundBuffersPerSecond)
      .arg(clip.toneFrequency)
      .arg(clip.soundRate)
      .arg(clip.channels)
      .arg(Encoder(format.audioEncoder, "audioencoder"));
}

QString Description(const QString& path, const TestClip& clip, const TestVideoFormat& format) {
  // The muxer is named "mux", which is how both branches end in "mux." links; the path is quoted
  // in case it holds spaces.
  return QStringLiteral("%1 name=mux ! filesink location=\"%2\" ").arg(QLatin1String(format.muxer), path) +
         PictureBranch(clip, format) + SoundBranch(clip, format);
}

}  // namespace

const TestVideoFormat kMjpegInMatroska{"MjpegInMatroska", "mkv", "jpegenc", "", "matroskamux"};
const TestVideoFormat kH264InMp4{"H264InMp4", "mp4", "x264enc bframes=0", "avenc_aac", "mp4mux"};
const TestVideoFormat kMpeg4InAvi{"Mpeg4InAvi", "avi", "avenc_mpeg4", "lamemp3enc", "avimux"};
const TestVideoFormat kH264InMpegTs{"H264InMpegTs", "ts", "x264enc bframes=0", "avenc_aac", "mpegtsmux"};
const TestVideoFormat kVp8InWebm{"Vp8InWebm", "webm", "vp8enc", "vorbisenc", "webmmux"};
// No video encoder is given, and a clip without pictures needs none.
const TestVideoFormat kMp3Sound{"Mp3", "mp3", "", "lamemp3enc", "xingmux"};
const TestVideoFormat kWavSound{"Wav", "wav", "", "", "wavenc"};

const std::vector<TestVideoFormat>& CommonTestVideoFormats() {
  // The last entry keeps the stamps the encoders give (restamp false).
  static const std::vector<TestVideoFormat> formats{
      kMjpegInMatroska,
      {"Mpeg4InMatroska", "mkv", "avenc_mpeg4", "avenc_aac", "matroskamux"},
      kMpeg4InAvi,
      {"Wmv2InAsf", "wmv", "avenc_wmv2", "avenc_wmav2", "asfmux"},
      kH264InMp4,
      {"Mpeg4InMatroskaAsStampedByGStreamer", "mkv", "avenc_mpeg4", "", "matroskamux", false},
  };
  return formats;
}

QStringList MissingElements(const TestVideoFormat& format) {
  // GStreamer must be initialized before the factory registry can be searched.
  vc::platform::gst::EnsureInitialized();
  QStringList missing;
  for (const char* element : {format.videoEncoder, format.audioEncoder, format.muxer}) {
    // The factory is the fragment's first word: "x264enc bframes=0" gives "x264enc".
    const QString factory = QString::fromLatin1(element).section(QLatin1Char(' '), 0, 0);
    if (factory.isEmpty()) continue;
    GstElementFactory* found = gst_element_factory_find(factory.toLatin1().constData());
    if (found == nullptr)
      missing << factory;
    else
      gst_object_unref(found);
  }
  return missing;
}

bool WriteTestVideoFile(const QString& path, double seconds, bool withSound, const TestVideoFormat& format) {
  // 160x120 ball at 15 frames per second, with 48 kHz stereo or no sound.
  return WriteTestClip(path, {seconds, ClipPicture::Ball, 160, 120, 15, 1, 48000, withSound ? 2 : 0}, format);
}

bool WriteTestClip(const QString& path, const TestClip& clip, const TestVideoFormat& format) {
  GstElement* pipeline = vc::platform::gst::MakePipeline(Description(path, clip, format));
  if (format.restamp) {
    RestampOutputFromZero(pipeline, "videoencoder");
    RestampOutputFromZero(pipeline, "audioencoder");
  }
  // The probes are added before PLAYING so that the very first buffers are restamped.
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  // EOS reaches the bus only after every source has sent its num-buffers and the stream has ended
  // at the sink; an error ends the wait early.
  GstMessage* message = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                   static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool written = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  // ADD_FAILURE is non-fatal, so the test carries on and the caller sees false.
  if (!written)
    ADD_FAILURE() << "cannot write " << path.toStdString() << ": "
                  << (message != nullptr ? vc::platform::gst::MessageText(message).toStdString() : "timed out");
  if (message != nullptr) gst_message_unref(message);
  gst_object_unref(bus);
  // The pipeline is brought to NULL before its last reference is dropped.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return written;
}

}  // namespace vc::test
