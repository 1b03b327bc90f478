// What the program costs on air: its main window broadcasts a list of
// ordinary video files (640x480, 30 fps, 8-bit 4:2:0 H.264 and AAC in MP4;
// left to itself the test encoder would write 10-bit 4:4:4, which few
// players take and which costs several times as much to decode and convert)
// with the preview and monitor on, pushing to a server of our own on a
// loopback address. Figures: CPU (percent of one core) of the process tree
// and memory of the process on air, the longest freeze of the window at
// start, stop and a second start and stop, and, in the soak, the memory curve
// over a long broadcast.
//
// The soak lasts VISTACAST_SOAK_MINUTES minutes (30 unless told).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoder/TestPushServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A loopback address of its own: tests use others, and the documents push to port 81.
constexpr const char* kServerAddress = "127.0.0.61";
constexpr std::uint16_t kServerPort = 81;
constexpr int kFileSeconds = 20;
constexpr int kOnAirSeconds = 60;

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int outFd = -1) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

std::string Environment(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return std::string(name) + "=" + (value != nullptr ? value : otherwise);
}

// Video files of the kind an operator plays, made once for every run.
class MediaFiles {
 public:
  MediaFiles() {
    char folderTemplate[] = "/tmp/vistacast-onair-XXXXXX";
    folder_ = mkdtemp(folderTemplate);
    for (const char* pattern : {"smpte", "ball", "pinwheel"}) {
      const fs::path file = folder_ / (std::string(pattern) + ".mp4");
      const std::string frames = std::to_string(kFileSeconds * 30);
      const std::string blocks = std::to_string(kFileSeconds * 44100 / 1024);
      const pid_t pid = Spawn(
          {"gst-launch-1.0", "-q", "videotestsrc", "pattern=" + std::string(pattern), "num-buffers=" + frames, "!",
           "video/x-raw,format=I420,width=640,height=480,framerate=30/1", "!", "x264enc", "speed-preset=veryfast", "!",
           "h264parse", "!", "mp4mux", "name=mux", "!", "filesink", "location=" + file.string(), "audiotestsrc",
           "num-buffers=" + blocks, "samplesperbuffer=1024", "!", "audio/x-raw,rate=44100,channels=2", "!",
           "audioconvert", "!", "avenc_aac", "!", "aacparse", "!", "mux."},
          {Environment("PATH", "/usr/bin:/bin"), Environment("HOME", "/tmp")});
      int status = 0;
      waitpid(pid, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("cannot write " + file.string());
      files_.push_back(file.string());
    }
  }
  ~MediaFiles() { fs::remove_all(folder_); }
  const std::vector<std::string>& Files() const { return files_; }

 private:
  fs::path folder_;
  std::vector<std::string> files_;
};

MediaFiles* media = nullptr;

struct Sample {
  double seconds, rssMiB, cpuSeconds;
};

// What one broadcast of the runner printed.
struct Run {
  std::map<std::string, double> freezeMs;
  std::vector<Sample> samples;
  std::vector<std::string> statuses;
  bool done = false;
};

Run Broadcast(int secondsOnAir) {
  vc::test::TestPushServer server(vc::test::TestPushServer::Behaviour::Accept, kServerPort, kServerAddress);
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> args{VC_ONAIR_RUNNER, kServerAddress, std::to_string(secondsOnAir)};
  args.insert(args.end(), media->Files().begin(), media->Files().end());
  std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", Environment("PATH", "/usr/bin:/bin"),
                               Environment("HOME", "/tmp"), Environment("XDG_RUNTIME_DIR", "/tmp")};
  // GStreamer's and the C library's own settings reach the program, for looking into a figure.
  for (char** variable = environ; *variable != nullptr; ++variable)
    if (std::string_view(*variable).starts_with("GST_") || std::string_view(*variable).starts_with("MALLOC_"))
      env.emplace_back(*variable);
  const pid_t pid = Spawn(args, env, fds[1]);
  close(fds[1]);
  FILE* out = fdopen(fds[0], "r");
  Run run;
  char line[512];
  while (std::fgets(line, sizeof line, out) != nullptr) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "freeze") {
      std::string phase;
      double ms = 0;
      words >> phase >> ms;
      run.freezeMs[phase] = ms;
    } else if (kind == "sample") {
      Sample sample{};
      words >> sample.seconds >> sample.rssMiB >> sample.cpuSeconds;
      run.samples.push_back(sample);
    } else if (kind == "status") {
      std::string caption;
      std::getline(words >> std::ws, caption);
      run.statuses.push_back(caption);
    } else if (kind == "done") {
      run.done = true;
    }
  }
  std::fclose(out);
  waitpid(pid, nullptr, 0);
  if (!run.done || run.samples.size() < 2) throw std::runtime_error("the broadcast did not run through");
  if (server.received().dataPackets.empty()) throw std::runtime_error("nothing reached the server");
  return run;
}

// The sample nearest to `seconds` on air.
const Sample& At(const Run& run, double seconds) {
  const Sample* best = &run.samples.front();
  for (const Sample& sample : run.samples)
    if (std::abs(sample.seconds - seconds) < std::abs(best->seconds - seconds)) best = &sample;
  return *best;
}

// The median memory of the samples within 15 s of `seconds`: one sample may
// fall on a passing peak or dip.
double RssAround(const Run& run, double seconds) {
  std::vector<double> near;
  for (const Sample& sample : run.samples)
    if (std::abs(sample.seconds - seconds) <= 15) near.push_back(sample.rssMiB);
  if (near.empty()) return At(run, seconds).rssMiB;
  std::nth_element(near.begin(), near.begin() + near.size() / 2, near.end());
  return near[near.size() / 2];
}

double CpuPercent(const Sample& from, const Sample& to) {
  return 100.0 * (to.cpuSeconds - from.cpuSeconds) / (to.seconds - from.seconds);
}

void ReportFreezes(benchmark::State& state, const Run& run) {
  for (const auto& [phase, ms] : run.freezeMs) state.counters[phase + "_freeze_ms"] = ms;
}

void OnAir(benchmark::State& state) {
  for (auto _ : state) {
    const Run run = Broadcast(kOnAirSeconds);
    state.SetIterationTime(run.samples.back().seconds);
    ReportFreezes(state, run);
    state.counters["cpu_percent"] = CpuPercent(At(run, 15), run.samples.back());
    state.counters["rss_15s_MiB"] = At(run, 15).rssMiB;
    state.counters["rss_45s_MiB"] = At(run, 45).rssMiB;
  }
}

// Prints the memory curve, one line every half minute.
void Soak(benchmark::State& state) {
  const char* minutes = std::getenv("VISTACAST_SOAK_MINUTES");
  const int seconds = 60 * (minutes != nullptr && std::atoi(minutes) > 0 ? std::atoi(minutes) : 30);
  for (auto _ : state) {
    const Run run = Broadcast(seconds);
    state.SetIterationTime(run.samples.back().seconds);
    std::printf("soak: seconds on air, RSS MiB\n");
    double next = 0;
    for (const Sample& sample : run.samples)
      if (sample.seconds >= next) {
        std::printf("soak %6.0f %8.1f\n", sample.seconds, sample.rssMiB);
        next += 30;
      }
    ReportFreezes(state, run);
    state.counters["cpu_percent"] = CpuPercent(At(run, 15), run.samples.back());
    const double end = run.samples.back().seconds;
    state.counters["rss_2min_MiB"] = RssAround(run, 120);
    state.counters["rss_4min_MiB"] = RssAround(run, 240);
    state.counters["rss_end_MiB"] = RssAround(run, end);
    state.counters["growth_after_2min_MiB"] = RssAround(run, end) - RssAround(run, 120);
  }
}

BENCHMARK(OnAir)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Soak)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MediaFiles files;
  media = &files;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  media = nullptr;
  return 0;
}
