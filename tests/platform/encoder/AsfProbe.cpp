/*
 * Runs GStreamer pipelines for the encoder tests. ProbeAsf splits an ASF file's video and audio
 * each into an encoded and a decoded branch and turns what four app sinks receive into AsfFacts,
 * which VideoKbpsPerWindow and LongestGap examine afterwards. MakeMediaFile writes a short Ogg
 * file, and RunPipelineToEnd is the play-until-done loop both use.
 */
#include "platform/encoder/AsfProbe.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace vc::test {
namespace {

// Tallies what one app sink received; Count fills it and ProbeAsf reads it after the pipeline has
// stopped.
struct StreamCount {
  // new_sample runs on the pipeline's streaming threads, so each update is made under this lock.
  std::mutex mutex;
  long long bytes = 0;
  GstClockTime first = GST_CLOCK_TIME_NONE;
  GstClockTime last = 0;
  int buffers = 0;
  int width = 0;
  int height = 0;
  std::vector<double> times;
  std::vector<std::size_t> sizes;
  std::vector<bool> keys;

  // Bytes over the span from first to last timestamp: 250000 bytes over 2 seconds give
  // 250000*8/2/1000 = 1000 kbps; with no span, as with one buffer, it is 0.
  double kbps() const {
    double span = first == GST_CLOCK_TIME_NONE ? 0 : static_cast<double>(last - first) / GST_SECOND;
    return span > 0 ? bytes * 8 / span / 1000 : 0;
  }
};

GstFlowReturn Count(GstAppSink* sink, gpointer data) {
  auto* count = static_cast<StreamCount*>(data);
  GstSample* sample = gst_app_sink_pull_sample(sink);
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  std::lock_guard lock(count->mutex);
  // Every buffer counts toward bytes and buffers, but only those with a timestamp enter times,
  // sizes, keys and the span.
  count->bytes += static_cast<long long>(gst_buffer_get_size(buffer));
  count->buffers++;
  GstClockTime stamp = GST_BUFFER_PTS(buffer);
  if (GST_CLOCK_TIME_IS_VALID(stamp)) {
    count->times.push_back(static_cast<double>(stamp) / GST_SECOND);
    count->sizes.push_back(gst_buffer_get_size(buffer));
    count->keys.push_back(!GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT));
    if (count->first == GST_CLOCK_TIME_NONE || stamp < count->first) count->first = stamp;
    count->last = std::max(count->last, stamp);
  }
  const GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
  // Read from each sample's caps, so the last sample's values remain; only the decoded video
  // sink's are used.
  gst_structure_get_int(caps, "width", &count->width);
  gst_structure_get_int(caps, "height", &count->height);
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

void Attach(GstElement* pipeline, const char* name, StreamCount* count) {
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), name);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = Count;
  // count must outlive the running pipeline; ProbeAsf keeps its counts on its stack until the
  // pipeline is stopped.
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, count, nullptr);
  gst_object_unref(sink);
}

}  // namespace

std::string RunPipelineToEnd(GstElement* pipeline) {
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  // Waits at most 60 seconds for end of stream or an error; with neither, the result is "timed
  // out", and end of stream leaves it empty.
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, 60 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  std::string error;
  if (!message) {
    error = "timed out";
  } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
    GError* gerror = nullptr;
    gst_message_parse_error(message, &gerror, nullptr);
    error = gerror->message;
    g_error_free(gerror);
  }
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  // Set to NULL on every outcome, so the pipeline is stopped before the caller unrefs it.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  return error;
}

AsfFacts ProbeAsf(const std::string& path) {
  gst_init(nullptr, nullptr);
  // Each tee feeds one appsink the encoded stream, for sizes and times, and one the decoder's
  // output; sync=false lets sinks take data as fast as it comes.
  std::string description =
      "filesrc location=\"" + path + "\" ! asfdemux name=d "
      "d.video_0 ! queue ! tee name=v v. ! queue ! appsink name=vbytes sync=false "
      "v. ! queue ! avdec_wmv2 ! videoconvert ! appsink name=vframes sync=false caps=video/x-raw,format=I420 "
      "d.audio_0 ! queue ! tee name=a a. ! queue ! appsink name=abytes sync=false "
      "a. ! queue ! avdec_wmav2 ! appsink name=asamples sync=false";
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (!pipeline) throw std::runtime_error(error->message);
  StreamCount videoBytes, videoFrames, audioBytes, audioSamples;
  Attach(pipeline, "vbytes", &videoBytes);
  Attach(pipeline, "vframes", &videoFrames);
  Attach(pipeline, "abytes", &audioBytes);
  Attach(pipeline, "asamples", &audioSamples);
  AsfFacts facts;
  facts.error = RunPipelineToEnd(pipeline);
  gst_object_unref(pipeline);
  facts.width = videoFrames.width;
  facts.height = videoFrames.height;
  facts.decodedFrames = videoFrames.buffers;
  facts.decodedAudioBuffers = audioSamples.buffers;
  facts.videoKbps = videoBytes.kbps();
  facts.audioKbps = audioBytes.kbps();
  facts.videoTimes = videoBytes.times;
  facts.videoSizes = videoBytes.sizes;
  facts.videoKeys = videoBytes.keys;
  facts.decodedFrameTimes = videoFrames.times;
  // The length is the span of the decoded pictures' timestamps, so a single picture gives 0.
  facts.seconds = videoFrames.first == GST_CLOCK_TIME_NONE
                      ? 0
                      : static_cast<double>(videoFrames.last - videoFrames.first) / GST_SECOND;
  return facts;
}

std::vector<double> VideoKbpsPerWindow(const AsfFacts& facts, double from, double window, double step) {
  std::vector<double> rates;
  if (facts.videoTimes.empty()) return rates;
  double first = *std::min_element(facts.videoTimes.begin(), facts.videoTimes.end());
  double last = *std::max_element(facts.videoTimes.begin(), facts.videoTimes.end());
  // With pictures from 0 to 10 s, from 1, window 2 and step 1, windows start at 1 through 8, the
  // last ending at 10; each counts times in [start, start+window).
  for (double start = first + from; start + window <= last; start += step) {
    double bytes = 0;
    for (std::size_t i = 0; i < facts.videoTimes.size(); ++i)
      if (facts.videoTimes[i] >= start && facts.videoTimes[i] < start + window) bytes += facts.videoSizes[i];
    rates.push_back(bytes * 8 / window / 1000);
  }
  return rates;
}

// Takes the times by value so sorting leaves the caller's vector alone; fewer than two times give
// 0.
double LongestGap(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  double longest = 0;
  for (std::size_t i = 1; i < times.size(); ++i) longest = std::max(longest, times[i] - times[i - 1]);
  return longest;
}

void MakeMediaFile(const std::string& path, double seconds, int pattern) {
  gst_init(nullptr, nullptr);
  // 15 pictures a second and audio counted in 1024-sample buffers at 44100 a second: 2 seconds
  // give 30 pictures and 86 buffers.
  int frames = static_cast<int>(seconds * 15);
  int audioBuffers = static_cast<int>(seconds * 44100 / 1024);
  std::string description =
      "videotestsrc num-buffers=" + std::to_string(frames) + " pattern=" + std::to_string(pattern) +
      " ! video/x-raw,width=320,height=240,framerate=15/1 ! theoraenc ! oggmux name=m ! filesink location=\"" + path +
      "\" audiotestsrc num-buffers=" + std::to_string(audioBuffers) + " samplesperbuffer=1024 ! audioconvert ! "
      "vorbisenc ! m.";
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (!pipeline) throw std::runtime_error(error->message);
  std::string failure = RunPipelineToEnd(pipeline);
  gst_object_unref(pipeline);
  if (!failure.empty()) throw std::runtime_error("cannot make " + path + ": " + failure);
}

}  // namespace vc::test
