// What the program costs on air: its main window broadcasts a list of
// ordinary video files (640x480, 30 fps, 8-bit 4:2:0 H.264 and AAC in MP4;
// left to itself the test encoder would write 10-bit 4:4:4, which few
// players take and which costs several times as much to decode and convert)
// with the preview and monitor on, pushing to a server of our own on a
// loopback address. Figures: CPU (percent of one core) of the process tree
// and memory of the process on air, the longest freeze of the window at
// start, stop, a second start, a reconnection after the server has dropped
// the push, and the last stop, and, in the soak, the memory curve over a long
// broadcast.
//
// Freezes are measured twice: by the program's own event loop (a short timer
// that comes late), and, in the Freezes benchmark, as a window manager sees
// them: the window on a virtual X server is pinged (_NET_WM_PING) every few
// milliseconds and the longest wait for an answer is the phase's figure. Of
// the event loop's longest freeze, "_running" tells how long the thread
// worked and "_queued" how long it waited for a processor (a busy machine).
//
// The soak lasts VISTACAST_SOAK_MINUTES minutes (30 unless told).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/program/ChildProcesses.h"
#include "platform/encoder/TestPushServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using vc::test::VirtualDisplay;

// A loopback address of its own: tests use others, and the documents push to port 81.
constexpr const char* kServerAddress = "127.0.0.61";
constexpr std::uint16_t kServerPort = 81;
constexpr int kFileSeconds = 20;
constexpr int kOnAirSeconds = 60;
constexpr int kFreezesOnAirSeconds = 10;
constexpr auto kPingInterval = std::chrono::milliseconds(5);

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int outFd = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  try {
    const pid_t pid = vc::test::Spawn(args, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    throw;
  }
}

// Pings a window as a window manager does (_NET_WM_PING, answered by the
// window's event loop to the root window) every few milliseconds, and keeps
// when each ping went and came back.
class WindowPinger {
 public:
  WindowPinger(const std::string& display, xcb_window_t window) : window_(window) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot connect to " + display);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;  // the answers come to the root with this mask
    xcb_request_check(connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask));
    protocols_ = Atom("WM_PROTOCOLS");
    ping_ = Atom("_NET_WM_PING");
    thread_ = std::thread([this] { Run(); });
  }
  ~WindowPinger() {
    stop_ = true;
    thread_.join();
    xcb_disconnect(connection_);
  }
  WindowPinger(const WindowPinger&) = delete;
  WindowPinger& operator=(const WindowPinger&) = delete;

  // The longest wait for an answer among the pings sent between `from` and
  // `to`; a ping not answered yet counts until now.
  double LongestMs(Clock::time_point from, Clock::time_point to) const {
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    double longest = 0;
    for (const Ping& ping : pings_)
      if (ping.sent >= from && ping.sent <= to)
        longest = std::max(longest, std::chrono::duration<double, std::milli>(ping.answered.value_or(now) - ping.sent).count());
    return longest;
  }

 private:
  struct Ping {
    Clock::time_point sent;
    std::optional<Clock::time_point> answered;
  };

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (reply == nullptr) throw std::runtime_error(std::string("no atom ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
  }

  void Send() {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window_;
    event.type = protocols_;
    event.data.data32[0] = ping_;
    {
      std::lock_guard lock(mutex_);
      event.data.data32[1] = static_cast<uint32_t>(pings_.size() + 1);  // the time stamp, echoed back
      pings_.push_back({Clock::now(), std::nullopt});
    }
    event.data.data32[2] = window_;
    xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
  }

  void Receive(const xcb_generic_event_t* generic) {
    if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return;
    const auto* event = reinterpret_cast<const xcb_client_message_event_t*>(generic);
    if (event->window != root_ || event->type != protocols_ || event->data.data32[0] != ping_) return;
    const std::size_t index = event->data.data32[1] - 1;
    std::lock_guard lock(mutex_);
    if (index < pings_.size() && !pings_[index].answered) pings_[index].answered = Clock::now();
  }

  void Run() {
    const int fd = xcb_get_file_descriptor(connection_);
    Clock::time_point next = Clock::now();
    while (!stop_) {
      if (Clock::now() >= next) {
        Send();
        next += kPingInterval;
      }
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        Receive(event);
        std::free(event);
      }
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fd, &set);
      const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(next - Clock::now()).count();
      timeval timeout{0, static_cast<suseconds_t>(std::max<long long>(wait, 0))};
      select(fd + 1, &set, nullptr, nullptr, &timeout);
    }
  }

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_window_t root_ = 0;
  xcb_atom_t protocols_ = 0;
  xcb_atom_t ping_ = 0;
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::vector<Ping> pings_;
  std::thread thread_;
};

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

// What one broadcast of the runner printed, and what the pings saw.
struct Run {
  std::map<std::string, double> freezeMs;
  std::map<std::string, double> pingMs;
  std::map<std::string, double> stallRunningMs;  // of the longest freeze: the thread worked
  std::map<std::string, double> stallQueuedMs;   // it waited for a processor
  std::vector<Sample> samples;
  std::vector<std::string> statuses;
  bool done = false;
};

// With `display`, the window stands on it and is pinged; else it is offscreen.
Run Broadcast(int secondsOnAir, const VirtualDisplay* display = nullptr) {
  using vc::test::TestPushServer;
  std::optional<TestPushServer> server(std::in_place, TestPushServer::Behaviour::Accept, kServerPort, kServerAddress);
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> args{VC_ONAIR_RUNNER, kServerAddress, std::to_string(secondsOnAir)};
  args.insert(args.end(), media->Files().begin(), media->Files().end());
  std::vector<std::string> env{Environment("PATH", "/usr/bin:/bin"), Environment("HOME", "/tmp"),
                               Environment("XDG_RUNTIME_DIR", "/tmp")};
  if (display != nullptr) {
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("DISPLAY=" + display->Name());
  } else {
    env.push_back("QT_QPA_PLATFORM=offscreen");
  }
  // GStreamer's and the C library's own settings reach the program, for looking into a figure.
  for (char** variable = environ; *variable != nullptr; ++variable)
    if (std::string_view(*variable).starts_with("GST_") || std::string_view(*variable).starts_with("MALLOC_"))
      env.emplace_back(*variable);
  const pid_t pid = Spawn(args, env, fds[1]);
  close(fds[1]);
  FILE* out = fdopen(fds[0], "r");
  Run run;
  std::optional<WindowPinger> pinger;
  std::map<std::string, Clock::time_point> begun;
  char line[512];
  while (std::fgets(line, sizeof line, out) != nullptr) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "window" && display != nullptr) {
      xcb_window_t window = 0;
      words >> window;
      pinger.emplace(display->Name(), window);
    } else if (kind == "begin") {
      std::string phase;
      words >> phase;
      begun[phase] = Clock::now();
    } else if (kind == "stall") {
      std::string phase;
      words >> phase >> run.stallRunningMs[phase] >> run.stallQueuedMs[phase];
    } else if (kind == "drop") {
      server->Kill();
      server.emplace(TestPushServer::Behaviour::Accept, kServerPort, kServerAddress);
    } else if (kind == "freeze") {
      std::string phase;
      double ms = 0;
      words >> phase >> ms;
      run.freezeMs[phase] = ms;
      if (pinger && begun.count(phase)) run.pingMs[phase] = pinger->LongestMs(begun[phase], Clock::now());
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
  if (server->received().dataPackets.empty()) throw std::runtime_error("nothing reached the server");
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
  for (const auto& [phase, ms] : run.pingMs) state.counters[phase + "_ping_ms"] = ms;
  for (const auto& [phase, ms] : run.stallRunningMs) state.counters[phase + "_freeze_running_ms"] = ms;
  for (const auto& [phase, ms] : run.stallQueuedMs) state.counters[phase + "_freeze_queued_ms"] = ms;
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

// The window on a virtual X server, pinged as a window manager does, through
// a short broadcast: its longest wait for an answer at each phase.
void Freezes(benchmark::State& state) {
  VirtualDisplay display;
  for (auto _ : state) {
    const Run run = Broadcast(kFreezesOnAirSeconds, &display);
    state.SetIterationTime(run.samples.back().seconds);
    if (run.pingMs.size() != run.freezeMs.size()) throw std::runtime_error("the window was not pinged in every phase");
    ReportFreezes(state, run);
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
BENCHMARK(Freezes)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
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
