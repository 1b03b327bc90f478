/*
 * Decodes media through GStreamer pipelines built from launch text and gathers the result into a
 * DecodedStream, then measures tones, colours and silences in it. Decode launches the pipeline and
 * attaches CollectPicture and CollectSound to the appsinks named "pictures" and "sound". It then
 * runs the pipeline to its end and returns what the callbacks gathered, together with any error
 * text. The two callbacks can run on different streaming threads, so they share one Collected
 * under its mutex. ToneRuns and ColourRuns merge 10 ms windows or pictures into runs through
 * Extend, and the silence measures scan the samples against kQuiet.
 */
#include "platform/encoder/DecodedStream.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "platform/encoder/AsfProbe.h"

namespace vc::test {
namespace {

constexpr float kQuiet = 0.01f;  // below this a sample counts as silence

// State shared by both appsink callbacks; the mutex guards stream and audioStarted, because sound
// and picture buffers may arrive on different threads.
struct Collected {
  std::mutex mutex;
  DecodedStream stream;
  // Set by the first sound sample, so sampleRate and audioStart come from that sample only; later
  // buffers are just appended.
  bool audioStarted = false;
};

// GstClockTime counts nanoseconds, so 1500000000 gives 1.5 s.
double Seconds(GstClockTime time) { return static_cast<double>(time) / GST_SECOND; }

// Where a sample's buffer lies on the clock of the stream or file it came from.
double TimeOf(GstSample* sample) {
  // The PTS is mapped through the sample's segment into running time, so sound and picture times
  // from one pipeline share a clock.
  return Seconds(gst_segment_to_running_time(gst_sample_get_segment(sample), GST_FORMAT_TIME,
                                             GST_BUFFER_PTS(gst_sample_get_buffer(sample))));
}

// Silent means a magnitude below kQuiet: 0.005 and -0.009 are silent, while 0.01 is not.
bool Quiet(float sample) { return std::fabs(sample) < kQuiet; }

// new_sample callback for sound. kSoundSink's caps force mono F32LE, so the mapped bytes can be
// read directly as floats. The result is OK even when mapping fails, in which case that buffer is
// simply dropped.
GstFlowReturn CollectSound(GstAppSink* sink, gpointer data) {
  auto* collected = static_cast<Collected*>(data);
  GstSample* sample = gst_app_sink_pull_sample(sink);
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstAudioInfo info;
  gst_audio_info_from_caps(&info, gst_sample_get_caps(sample));
  GstMapInfo map;
  if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    std::lock_guard lock(collected->mutex);
    DecodedStream& stream = collected->stream;
    if (!collected->audioStarted) {
      collected->audioStarted = true;
      stream.sampleRate = GST_AUDIO_INFO_RATE(&info);
      stream.audioStart = TimeOf(sample);
    }
    const auto* samples = reinterpret_cast<const float*>(map.data);
    // The byte count becomes a sample count, so 1764 bytes give 441 floats.
    stream.samples.insert(stream.samples.end(), samples, samples + map.size / sizeof(float));
    gst_buffer_unmap(buffer, &map);
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

// Averages one plane using that plane's own component width and height, so I420's subsampled
// chroma planes are averaged over their real size. Rows are stepped by stride to skip padding.
// std::max keeps a zero-sized plane from dividing by zero; such a plane gives 0.
int MeanOfPlane(const GstVideoFrame& frame, int plane) {
  const auto* pixels = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, plane));
  int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, plane);
  int width = GST_VIDEO_FRAME_COMP_WIDTH(&frame, plane);
  int height = GST_VIDEO_FRAME_COMP_HEIGHT(&frame, plane);
  long long sum = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) sum += pixels[y * stride + x];
  return static_cast<int>(sum / std::max(1, width * height));
}

GstFlowReturn CollectPicture(GstAppSink* sink, gpointer data) {
  auto* collected = static_cast<Collected*>(data);
  GstSample* sample = gst_app_sink_pull_sample(sink);
  GstVideoInfo info;
  gst_video_info_from_caps(&info, gst_sample_get_caps(sample));
  GstVideoFrame frame;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
    // In I420, planes 1 and 2 are U and V, and the luma plane is ignored. The frame is unmapped
    // before locking, so the lock covers only the push_back.
    DecodedStream::Picture picture{TimeOf(sample), MeanOfPlane(frame, 1), MeanOfPlane(frame, 2)};
    gst_video_frame_unmap(&frame);
    std::lock_guard lock(collected->mutex);
    collected->stream.pictures.push_back(picture);
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

void Collect(GstElement* pipeline, const char* name, GstFlowReturn (*callback)(GstAppSink*, gpointer),
             Collected* collected) {
  // gst_bin_get_by_name hands back a new reference, which is released once the callbacks are set;
  // the pipeline keeps the sink alive.
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), name);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = callback;
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, collected, nullptr);
  gst_object_unref(sink);
}

GstElement* Launch(const std::string& description) {
  // Initialised on every launch, so callers need no setup of their own; a description that fails
  // to parse throws with the parser's message.
  gst_init(nullptr, nullptr);
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (!pipeline) throw std::runtime_error(error->message);
  return pipeline;
}

// The power of one frequency in a stretch of samples (Goertzel).
double PowerAt(const float* samples, int count, double frequency, int rate) {
  // Goertzel recurrence: the coefficient is 2cos(2πf/rate), for example about 1.848 for 1000 Hz at
  // 16000 Hz. The closing expression gives the squared magnitude at that one frequency without a
  // full transform.
  double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
  double previous = 0, beforePrevious = 0;
  for (int i = 0; i < count; ++i) {
    double current = samples[i] + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

// When the last run has the same `what`, only its end moves; otherwise a new run starts. For
// example, 10 ms windows classed 0,0,-1,0 give runs 0 over [0,0.02), -1 over [0.02,0.03) and 0
// over [0.03,0.04), so silence splits a tone.
void Extend(std::vector<Run>& runs, int what, double start, double end) {
  if (!runs.empty() && runs.back().what == what)
    runs.back().end = end;
  else
    runs.push_back({what, start, end});
}

// Any audio is converted to mono interleaved float with full scale 1. sync=false lets the pipeline
// run as fast as it decodes instead of at playback speed.
constexpr const char* kSoundSink =
    "audioconvert ! appsink name=sound sync=false caps=audio/x-raw,format=F32LE,channels=1,layout=interleaved";

// Callbacks are attached before RunPipelineToEnd, so no sample is missed, and the pictures sink is
// looked up only when asked for. A run error is stored rather than thrown, so callers still get
// what was gathered before it.
DecodedStream Decode(const std::string& description, bool withPictures) {
  GstElement* pipeline = Launch(description);
  Collected collected;
  if (withPictures) Collect(pipeline, "pictures", CollectPicture, &collected);
  Collect(pipeline, "sound", CollectSound, &collected);
  std::string error = RunPipelineToEnd(pipeline);
  gst_object_unref(pipeline);
  collected.stream.error = error;
  return std::move(collected.stream);
}

}  // namespace

DecodedStream DecodeAsf(const std::string& path) {
  // The first video and audio streams of the demuxer go through queues into separate branches; the
  // pictures are converted to I420 so that planes 1 and 2 hold chroma.
  return Decode("filesrc location=\"" + path + "\" ! asfdemux name=d "
                "d.video_0 ! queue ! avdec_wmv2 ! videoconvert ! appsink name=pictures sync=false "
                "caps=video/x-raw,format=I420 d.audio_0 ! queue ! avdec_wmav2 ! " + std::string(kSoundSink),
                true);
}

DecodedStream DecodeSoundOf(const std::string& path) {
  // uridecodebin needs a URI rather than a path. With caps=audio/x-raw and
  // expose-all-streams=false, only a sound pad is exposed to link to the one sink.
  gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
  const std::string description = "uridecodebin uri=\"" + std::string(uri) +
                                  "\" caps=audio/x-raw expose-all-streams=false ! " + kSoundSink;
  g_free(uri);
  return Decode(description, false);
}

void MakeToneFile(const std::string& path, int frames, std::optional<int> frequency, std::optional<Colour> colour,
                  int frameRate) {
  // Both sources get num-buffers=frames, and each sound buffer holds kRate/frameRate samples. At
  // 15 per second that is 2940 samples, which is 1/15 s, so sound and pictures last equally long.
  // The Colour value is passed as the videotestsrc pattern number.
  constexpr int kRate = 44100;
  std::string count = std::to_string(frames);
  std::string description = "matroskamux name=m ! filesink location=\"" + path + "\"";
  if (colour)
    description += " videotestsrc num-buffers=" + count + " pattern=" + std::to_string(static_cast<int>(*colour)) +
                   " ! video/x-raw,width=320,height=240,framerate=" + std::to_string(frameRate) + "/1 ! theoraenc ! m.";
  if (frequency)
    description += " audiotestsrc num-buffers=" + count + " samplesperbuffer=" + std::to_string(kRate / frameRate) +
                   " freq=" + std::to_string(*frequency) + " volume=0.5 ! audio/x-raw,format=S16LE,channels=1,rate=" +
                   std::to_string(kRate) + " ! m.";
  GstElement* pipeline = Launch(description);
  std::string failure = RunPipelineToEnd(pipeline);
  gst_object_unref(pipeline);
  if (!failure.empty()) throw std::runtime_error("cannot make " + path + ": " + failure);
}

std::vector<Run> ToneRuns(const DecodedStream& stream, const std::vector<int>& frequencies) {
  std::vector<Run> runs;
  // Each window is 10 ms, for example 160 samples at 16000 Hz. A trailing partial window is
  // skipped, and a rate below 100 gives window 0 and no runs.
  int window = stream.sampleRate / 100;
  for (std::size_t at = 0; window > 0 && at + window <= stream.samples.size(); at += window) {
    const float* samples = stream.samples.data() + at;
    double energy = 0;
    for (int i = 0; i < window; ++i) energy += samples[i] * samples[i];
    int tone = -1;
    // An RMS below twice kQuiet counts as silence (-1) and no frequency is tried. Otherwise the
    // strongest Goertzel power wins, and a tie keeps the earlier index because of the strict
    // comparison.
    if (std::sqrt(energy / window) >= 2 * kQuiet) {
      double strongest = 0;
      for (std::size_t f = 0; f < frequencies.size(); ++f) {
        double power = PowerAt(samples, window, frequencies[f], stream.sampleRate);
        if (power > strongest) strongest = power, tone = static_cast<int>(f);
      }
    }
    // For example, audioStart 0.5 with at = 320 at 16000 Hz gives a window starting at 0.52 s.
    double start = stream.audioStart + static_cast<double>(at) / stream.sampleRate;
    Extend(runs, tone, start, start + static_cast<double>(window) / stream.sampleRate);
  }
  return runs;
}

std::vector<Run> ColourRuns(const DecodedStream& stream, const std::vector<Colour>& colours) {
  // Mean chroma of each solid pattern colour after conversion to I420.
  auto chroma = [](Colour colour) -> std::pair<int, int> {
    switch (colour) {
      case Colour::Black: return {128, 128};
      case Colour::Red: return {90, 240};
      case Colour::Green: return {54, 34};
      case Colour::Blue: return {240, 110};
    }
    // A value outside the listed colours falls back to the same pair as Black.
    return {128, 128};
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < stream.pictures.size(); ++i) {
    const DecodedStream::Picture& picture = stream.pictures[i];
    // The nearest colour is chosen by squared chroma distance, and a tie keeps the earlier colour;
    // with no colours given, nearest stays -1.
    int nearest = -1, distance = std::numeric_limits<int>::max();
    for (std::size_t c = 0; c < colours.size(); ++c) {
      auto [u, v] = chroma(colours[c]);
      int d = (picture.u - u) * (picture.u - u) + (picture.v - v) * (picture.v - v);
      if (d < distance) distance = d, nearest = static_cast<int>(c);
    }
    // A picture lasts until the next one starts. The last picture lasts as long as the gap before
    // it, so times 1.0 and 1.1 end at 1.2, and a lone picture gets zero length.
    double next = i + 1 < stream.pictures.size() ? stream.pictures[i + 1].time
                                                 : picture.time + (i ? picture.time - stream.pictures[i - 1].time : 0);
    Extend(runs, nearest, picture.time, next);
  }
  return runs;
}

// A quiet stretch counts only when loud samples lie on both sides of it, so leading and trailing
// silence are excluded. For example, loud, 3 quiet, loud, 5 quiet gives 3 samples.
double LongestInnerSilence(const DecodedStream& stream) {
  std::size_t longest = 0, quiet = 0;
  bool heard = false;
  for (float sample : stream.samples) {
    if (!Quiet(sample)) {
      if (heard) longest = std::max(longest, quiet);
      heard = true;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return stream.sampleRate ? static_cast<double>(longest) / stream.sampleRate : 0;
}

double LongestSilenceBetween(const DecodedStream& stream, double from, double to) {
  if (!stream.sampleRate) return 0;
  // Maps a stream time to a sample index clamped to [0, size]. For example, audioStart 1.0 at
  // 16000 Hz maps time 1.5 to 8000, and times outside the sound stay in range.
  auto index = [&](double time) {
    const double at = std::clamp((time - stream.audioStart) * stream.sampleRate, 0.0,
                                 static_cast<double>(stream.samples.size()));
    return static_cast<std::size_t>(at);
  };
  std::size_t longest = 0, quiet = 0;
  // Quiet stretches that cross `from` or `to` are cut at those bounds, and from ≥ to gives 0.
  for (std::size_t i = index(from); i < index(to); ++i) {
    quiet = Quiet(stream.samples[i]) ? quiet + 1 : 0;
    longest = std::max(longest, quiet);
  }
  return static_cast<double>(longest) / stream.sampleRate;
}

double SilenceAtStart(const DecodedStream& stream) {
  // This is the distance to the first loud sample, so an all-quiet stream counts entirely as start
  // silence.
  const auto heard = std::find_if_not(stream.samples.begin(), stream.samples.end(), Quiet);
  return stream.sampleRate ? static_cast<double>(heard - stream.samples.begin()) / stream.sampleRate : 0;
}

double SilenceAtEnd(const DecodedStream& stream) {
  // Reverse iterators count quiet samples back from the end up to the last loud one.
  const auto heard = std::find_if_not(stream.samples.rbegin(), stream.samples.rend(), Quiet);
  return stream.sampleRate ? static_cast<double>(heard - stream.samples.rbegin()) / stream.sampleRate : 0;
}

}  // namespace vc::test
