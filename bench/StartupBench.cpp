// What a start of the program costs, on a virtual X server of its own, beside
// a bare Qt window measured the same way: the time from exec to the first
// mapped window and the CPU time spent until then (a first start in a fresh
// program folder and home, so with no GStreamer registry cache, and a later
// start with the settings and caches that the first one left), and once the
// window stands, the CPU and memory of the whole process tree while it idles.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/program/ChildProcesses.h"
#include "support/program/WindowMapWatch.h"

namespace {

using vc::test::End;
using vc::test::SessionBus;
using vc::test::Spawn;
using vc::test::VirtualDisplay;
using vc::test::WindowMapWatch;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long the window stands before the idle figures are taken, and over how long.
constexpr auto kSettle = std::chrono::seconds(5);
constexpr auto kIdleWindow = std::chrono::seconds(10);
constexpr auto kMapDeadline = std::chrono::seconds(30);

VirtualDisplay* display = nullptr;
SessionBus* bus = nullptr;

// The executable measured: this build's, or another build's named by
// VISTACAST_PROGRAM (its language file beside it), to compare the two.
fs::path ProgramToMeasure() {
  const char* other = std::getenv("VISTACAST_PROGRAM");
  return other != nullptr && *other != '\0' ? fs::path(other) : fs::path(VC_PROGRAM);
}

// What a benchmark measures (its argument): the program, or a bare Qt window
// of the same size for comparison.
enum Subject : std::int64_t { kProgram = 0, kBareWindow = 1 };

fs::path ExecutableOf(std::int64_t subject) {
  return subject == kBareWindow ? fs::path(VC_BARE_WINDOW) : ProgramToMeasure();
}

// A program folder with the executable and its language file, and a home.
struct Installation {
  explicit Installation(std::int64_t subject) {
    char folderTemplate[] = "/tmp/vistacast-bench-XXXXXX";
    root = mkdtemp(folderTemplate);
    fs::create_directories(root / "program");
    fs::create_directories(root / "home");
    const fs::path program = ExecutableOf(subject);
    fs::copy_file(program, root / "program" / "vistacast");
    const fs::path language = fs::path(program).replace_extension(".lcf");
    if (fs::exists(language)) fs::copy_file(language, root / "program" / "vistacast.lcf");
  }
  ~Installation() { fs::remove_all(root); }

  fs::path root;
};

pid_t StartProgram(const Installation& installation) {
  const fs::path home = installation.root / "home";
  return Spawn({(installation.root / "program" / "vistacast").string()},
               {"DISPLAY=" + display->Name(), "QT_QPA_PLATFORM=xcb", "HOME=" + home.string(),
                "XDG_CACHE_HOME=" + (home / ".cache").string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                "DBUS_SESSION_BUS_ADDRESS=" + bus->Address(), "PATH=/usr/bin:/bin"});
}

// The process and everything it started, by /proc.
std::set<pid_t> ProcessTree(pid_t root) {
  std::map<pid_t, pid_t> parents;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string state;
    pid_t parent = 0;
    rest >> state >> parent;
    parents[std::stoi(name)] = parent;
  }
  std::set<pid_t> tree{root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parents)
      if (tree.count(parent) && tree.insert(pid).second) grew = true;
  }
  return tree;
}

// CPU seconds (user and system) that the tree has used so far, with what its
// ended and reaped children used (such as GStreamer's plug-in scanner).
double TreeCpuSeconds(const std::set<pid_t>& tree) {
  double ticks = 0;
  for (pid_t pid : tree) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 13; ++i) rest >> field;  // state to cmajflt
    unsigned long long user = 0, system = 0, childrenUser = 0, childrenSystem = 0;
    rest >> user >> system >> childrenUser >> childrenSystem;
    ticks += static_cast<double>(user + system + childrenUser + childrenSystem);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// One figure in kB of a /proc file of key-value lines ("Rss:", "VmRSS:", ...).
double KibOf(pid_t pid, const char* file, const std::string& key) {
  std::ifstream lines("/proc/" + std::to_string(pid) + "/" + file);
  std::string word;
  while (lines >> word) {
    if (word != key) continue;
    double value = 0;
    lines >> value;
    return value;
  }
  return 0;
}

// Memory of the tree in MiB, each process's proportional share (shared pages count once).
double TreeMemoryMiB(const std::set<pid_t>& tree) {
  double kib = 0;
  for (pid_t pid : tree) kib += KibOf(pid, "smaps_rollup", "Pss:");
  return kib / 1024.0;
}

struct StartFigures {
  double seconds = 0;     // from exec to the first mapped window
  double cpuSeconds = 0;  // that the process tree used until then: what a busy machine does not blur
};

// One start up to the first mapped window; the program is left running in `pid`.
StartFigures TimeToFirstWindow(const Installation& installation, pid_t& pid) {
  WindowMapWatch watch(display->Name());
  const auto start = Clock::now();
  pid = StartProgram(installation);
  if (!watch.WaitForMap(start + kMapDeadline)) {
    End(pid);
    throw std::runtime_error("no window was mapped");
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return {seconds, TreeCpuSeconds(ProcessTree(pid))};
}

void Report(benchmark::State& state, const StartFigures& figures) {
  state.SetIterationTime(figures.seconds);
  state.counters["cpu_ms"] = 1000.0 * figures.cpuSeconds;
}

void FirstStartToWindow(benchmark::State& state) {
  for (auto _ : state) {
    Installation installation(state.range(0));
    pid_t pid = 0;
    Report(state, TimeToFirstWindow(installation, pid));
    End(pid);
  }
}

void LaterStartToWindow(benchmark::State& state) {
  Installation installation(state.range(0));
  pid_t pid = 0;
  TimeToFirstWindow(installation, pid);
  End(pid);
  for (auto _ : state) {
    Report(state, TimeToFirstWindow(installation, pid));
    End(pid);
  }
}

// CPU (percent of one core) and memory of the process tree while the window stands idle.
void IdleTree(benchmark::State& state) {
  for (auto _ : state) {
    Installation installation(state.range(0));
    pid_t pid = 0;
    TimeToFirstWindow(installation, pid);
    std::this_thread::sleep_for(kSettle);
    const std::set<pid_t> before = ProcessTree(pid);
    const double cpuBefore = TreeCpuSeconds(before);
    const auto from = Clock::now();
    std::this_thread::sleep_for(kIdleWindow);
    const std::set<pid_t> tree = ProcessTree(pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
    state.SetIterationTime(seconds);
    state.counters["cpu_percent"] = 100.0 * (TreeCpuSeconds(tree) - cpuBefore) / seconds;
    state.counters["tree_pss_MiB"] = TreeMemoryMiB(tree);
    state.counters["main_rss_MiB"] = KibOf(pid, "status", "VmRSS:") / 1024.0;
    state.counters["processes"] = static_cast<double>(tree.size());
    End(pid);
  }
}

BENCHMARK(FirstStartToWindow)->ArgName("bare_window")->Arg(kProgram)->Arg(kBareWindow)->UseManualTime()->Iterations(1)
    ->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LaterStartToWindow)->ArgName("bare_window")->Arg(kProgram)->Arg(kBareWindow)->UseManualTime()->Iterations(1)
    ->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleTree)->ArgName("bare_window")->Arg(kProgram)->Arg(kBareWindow)->UseManualTime()->Iterations(1)
    ->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  VirtualDisplay virtualDisplay;
  SessionBus sessionBus;
  display = &virtualDisplay;
  bus = &sessionBus;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  display = nullptr;
  bus = nullptr;
  return 0;
}
