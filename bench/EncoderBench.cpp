// CPU cost of the encoder engine per second of media, for each bit-rate
// profile, beside gst-launch doing the same encode to a file; the video rate
// the engine achieves on still, moving and noisy pictures beside the
// profile's; how pictures from files are paced (rate, pictures kept, longest
// gap) beside their targets; and the cost of reading the run state.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <gst/gst.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/encoder/AsfEncodingPipeline.h"
#include "platform/encoder/AsfProbe.h"
#include "platform/encoder/CoarsestPictureCost.h"
#include "platform/encoder/CoWMEncoder.h"
#include "platform/encoder/HttpPushSession.h"
#include "platform/encoder/TestPushServer.h"
#include "platform/encoder/WmvVideoEncoder.h"

extern char** environ;

namespace vc::platform {
namespace {

constexpr int kMediaSeconds = 30;
// What a capture card would deliver; the same for the engine and the reference.
constexpr const char* kCameraFormat = "video/x-raw,width=640,height=480,framerate=30/1";

// Operators' files: 320x240 Motion JPEG at 25 pictures a second.
constexpr const char* kFileFormat = "video/x-raw,width=320,height=240,framerate=25/1 ! jpegenc ! jpegdec";

// What the camera or the file shows, as test pattern settings, and how it comes.
struct Content {
  const char* name;
  const char* pattern;
  const char* format = kCameraFormat;
  int framesPerSecond = 30;
  bool moving = true;  // moves on smoothly, rather than changing all over at every picture
};
constexpr Content kContents[] = {{"still", "pattern=smpte75"},
                                 {"moving", "pattern=smpte75 horizontal-speed=5"},
                                 {"noise", "pattern=snow"}};
constexpr const Content& kMoving = kContents[1];
constexpr Content kFileContents[] = {{"bars", "pattern=smpte75 horizontal-speed=5", kFileFormat, 25},
                                     {"ball", "pattern=ball", kFileFormat, 25},
                                     {"noise", "pattern=snow", kFileFormat, 25, false}};

std::string VideoSourceText(int seconds, const Content& content) {
  return "videotestsrc num-buffers=" + std::to_string(std::max(seconds * content.framesPerSecond, 1)) + " " +
         content.pattern + " ! " + content.format;
}
std::string AudioSourceText(int seconds) {
  return "audiotestsrc num-buffers=" + std::to_string(std::max(seconds * 44100 / 1024, 1)) +
         " samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=2";
}

// Finite, as-fast-as-possible test sources in place of capture hardware.
class BenchSources : public CaptureHardware {
 public:
  BenchSources(int seconds, const Content& content) : seconds_(seconds), content_(content) {}
  GstElement* MakeVideoSource(const UnicodeString&) const override { return Bin(VideoSourceText(seconds_, content_)); }
  GstElement* MakeAudioSource(const UnicodeString&) const override { return Bin(AudioSourceText(seconds_)); }
  GstElement* MakeSharedAudioSource(const UnicodeString&) const override { return nullptr; }
  // Sources only: nothing listed, no inputs, no tuner.
  QStringList VideoDeviceNames() const override { return {}; }
  QStringList AudioDeviceNames() const override { return {}; }
  std::unique_ptr<CaptureInputs> OpenVideoInputs(const UnicodeString&) const override {
    return std::make_unique<NoCaptureInputs>();
  }
  std::unique_ptr<CaptureInputs> OpenAudioInputs(const UnicodeString&) const override {
    return std::make_unique<NoCaptureInputs>();
  }
  std::unique_ptr<CaptureTuner> OpenTuner(const UnicodeString&) const override { return nullptr; }

 private:
  static GstElement* Bin(const std::string& text) {
    return gst_parse_bin_from_description(text.c_str(), TRUE, nullptr);
  }
  int seconds_;
  const Content& content_;
};

// Takes a push and throws the data away.
class DrainServer {
 public:
  DrainServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~DrainServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }
  std::uint16_t port() const { return port_; }
  double cpuSeconds() const { return cpu_; }

 private:
  void serve() {
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::string head;
    char buffer[65536];
    while (head.find("\r\n\r\n") == std::string::npos) {
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      head.append(buffer, static_cast<std::size_t>(got));
    }
    std::string answer = "HTTP/1.1 204 No Content\r\nServer: Cougar/9.01\r\nContent-Length: 0\r\n\r\n";
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    while (recv(client, buffer, sizeof buffer, 0) > 0) {
    }
    close(client);
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    cpu_ = used.tv_sec + used.tv_nsec / 1e9;
  }
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<double> cpu_{0};
};

double SecondsOf(const timeval& value) { return value.tv_sec + value.tv_usec / 1e6; }

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
}

EncodingProfile ProfileOf(int kbps) {
  switch (kbps) {
    case 109: return {240, 180, {15, 1}, 100000000, 86000, 5000, 16000, 16000, 2};
    case 148: return {320, 240, {15, 1}, 100000000, 121000, 5000, 20000, 16000, 2};
    default: return {320, 240, {30000, 1001}, 80000000, 241000, 5000, 32000, 32000, 2};
  }
}

struct EngineRun {
  double cpuSeconds = 0;  // to capture, encode and push the media
  WmvVideoEncoder::Figures video;
};

// Pushes the media to the server at `port`.
EngineRun RunEngine(const EncodingProfile& profile, int seconds, const Content& content, std::uint16_t port) {
  EncoderConfig config;
  config.groups.push_back({"bench", MediaSource{SourceScheme::Device, "camera", {}},
                           MediaSource{SourceScheme::Device, "microphone", {}}, false});
  config.profile = profile;
  config.target = {"127.0.0.1", "bench", port};

  std::mutex mutex;
  std::condition_variable changed;
  bool ended = false, finished = false;
  auto note = [&](bool& flag) {
    std::lock_guard lock(mutex);
    flag = true;
    changed.notify_all();
  };
  double before = ProcessCpuSeconds();
  EngineRun run;
  {
    HttpPushSession push(config.target, {[] {}, [&](const std::string&) { note(finished); }, [&] { note(finished); }});
    BenchSources sources(seconds, content);
    AsfEncodingPipeline pipeline(config, sources, nullptr,
                                 {[&](Bytes header) { push.PushHeader(std::move(header)); },
                                  [&](Bytes packet) { push.PushData(std::move(packet)); },
                                  [&](const std::string&) { note(ended); }, [&] { note(ended); }});
    pipeline.Play();
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return ended; });
    lock.unlock();
    pipeline.Halt();
    push.Finish();
    lock.lock();
    changed.wait(lock, [&] { return finished; });
    run.video = pipeline.videoFigures();
  }
  run.cpuSeconds = ProcessCpuSeconds() - before;
  return run;
}

double EngineCpuSeconds(const EncodingProfile& profile, int seconds) {
  DrainServer server;
  double cpuSeconds = RunEngine(profile, seconds, kMoving, server.port()).cpuSeconds;
  return cpuSeconds - server.cpuSeconds();
}

// CPU seconds of a gst-launch-1.0 process doing the same encode into a file.
double ReferenceCpuSeconds(const EncodingProfile& profile, int seconds) {
  std::string rate = std::to_string(profile.frameRate.numerator) + "/" + std::to_string(profile.frameRate.denominator);
  std::string description =
      VideoSourceText(seconds, kMoving) + " ! videoconvert ! videoscale ! videorate ! video/x-raw,format=I420,width=" +
      std::to_string(profile.width) + ",height=" + std::to_string(profile.height) + ",framerate=" + rate +
      " ! avenc_wmv2 bitrate=" + std::to_string(profile.videoBitrate) +
      " ! asfmux name=m streamable=true ! filesink location=/dev/null " + AudioSourceText(seconds) +
      " ! audioconvert ! audioresample ! audio/x-raw,rate=" + std::to_string(profile.sampleRate) +
      ",channels=2 ! avenc_wmav2 bitrate=" + std::to_string(std::max(profile.audioBitrate, 24000)) + " ! m.";
  const char* argv[] = {"sh", "-c", nullptr, nullptr};
  std::string command = "exec gst-launch-1.0 -q " + description;
  argv[2] = command.c_str();
  pid_t child = 0;
  if (posix_spawnp(&child, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
}

void BM_CpuPerMediaSecond(benchmark::State& state) {
  EncodingProfile profile = ProfileOf(static_cast<int>(state.range(0)));
  // Start-up costs (loading plugins, building the graph) are measured on an
  // encode of one buffer and taken off, for both sides.
  double engineStart = EngineCpuSeconds(profile, 0);
  double referenceStart = ReferenceCpuSeconds(profile, 0);
  double engine = 0, reference = 0;
  for (auto _ : state) {
    engine += EngineCpuSeconds(profile, kMediaSeconds) - engineStart;
    reference += ReferenceCpuSeconds(profile, kMediaSeconds) - referenceStart;
  }
  double runs = static_cast<double>(state.iterations()) * kMediaSeconds;
  state.counters["engine_cpu_s_per_media_s"] = engine / runs;
  state.counters["gst_launch_cpu_s_per_media_s"] = reference / runs;
  state.counters["engine_over_gst_launch"] = engine / reference;
}
BENCHMARK(BM_CpuPerMediaSecond)->Arg(109)->Arg(148)->Arg(282)->Iterations(3)->Unit(benchmark::kSecond);

// The video rate over the whole run, start included, beside the profile's.
void BM_AchievedVideoRate(benchmark::State& state) {
  EncodingProfile profile = ProfileOf(static_cast<int>(state.range(0)));
  const Content& content = kContents[state.range(1)];
  state.SetLabel(content.name);
  EngineRun run;
  for (auto _ : state) {
    DrainServer server;
    run = RunEngine(profile, kMediaSeconds, content, server.port());
  }
  double frames = static_cast<double>(run.video.encoded + run.video.dropped);
  double seconds = frames * profile.frameRate.denominator / profile.frameRate.numerator;
  state.counters["target_kbps"] = profile.videoBitrate / 1000.0;
  state.counters["video_kbps"] = seconds > 0 ? run.video.bytes * 8 / seconds / 1000 : 0;
  state.counters["frames_left_out_pct"] = frames > 0 ? run.video.dropped * 100 / frames : 0;
}
BENCHMARK(BM_AchievedVideoRate)
    ->ArgsProduct({{109, 148, 282}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The pushed stream as GStreamer's own demuxer and decoders see it.
test::AsfFacts PushedStream(const EncodingProfile& profile, int seconds, const Content& content) {
  test::TestPushServer server;
  RunEngine(profile, seconds, content, server.port());
  test::TestPushServer::Bytes file = server.asfFile();
  std::string path = "/tmp/vistacast-pacing-bench-" + std::to_string(getpid()) + ".asf";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  test::AsfFacts facts = test::ProbeAsf(path);
  std::remove(path.c_str());
  return facts;
}

// Pictures from files whose rate is not the profile's, on the pushed stream:
// the rate over the whole stream and over its busiest buffer window beside
// the profile's, the share of pictures kept, and the longest a picture stands
// still beside what it may (half a second where the picture moves; 1.6 times
// what one picture at the coarsest quantizer costs at the rate, on noise).
void BM_Pacing(benchmark::State& state) {
  EncodingProfile profile = ProfileOf(static_cast<int>(state.range(0)));
  const Content& content = kFileContents[state.range(1)];
  state.SetLabel(content.name);
  test::AsfFacts facts;
  for (auto _ : state) facts = PushedStream(profile, kMediaSeconds, content);
  double framesPerSecond = static_cast<double>(profile.frameRate.numerator) / profile.frameRate.denominator;
  std::vector<double> windows = test::VideoKbpsPerWindow(facts, 0, 5, 1 / framesPerSecond);
  double target = profile.videoBitrate / 1000.0;
  double gapTarget = content.moving ? 0.5
                                    : 1.6 * test::CoarsestPictureBits(VideoSourceText(kMediaSeconds, content), profile) /
                                          profile.videoBitrate;
  state.counters["target_kbps"] = target;
  state.counters["video_kbps"] = facts.videoKbps;
  state.counters["most_window_over_target"] =
      windows.empty() ? 0 : *std::max_element(windows.begin(), windows.end()) / target;
  state.counters["pictures_kept_pct"] = 100 * facts.videoTimes.size() / (facts.seconds * framesPerSecond + 1);
  state.counters["longest_gap_ms"] = test::LongestGap(facts.videoTimes) * 1000;
  state.counters["gap_target_ms"] = gapTarget * 1000;
}
BENCHMARK(BM_Pacing)->ArgsProduct({{109, 148, 282}, {0, 1, 2}})->Iterations(1)->Unit(benchmark::kSecond);

void BM_RunStateRead(benchmark::State& state) {
  auto encoder = CoWMEncoder::Create();
  for (auto _ : state) benchmark::DoNotOptimize(encoder->RunState());
}
BENCHMARK(BM_RunStateRead);

}  // namespace

// Loads every plugin once, so that no profile pays for it.
void WarmUp() { EngineCpuSeconds(ProfileOf(109), 0); }

}  // namespace vc::platform

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  gst_init(nullptr, nullptr);
  vc::platform::WarmUp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
