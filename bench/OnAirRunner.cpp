// The program's main window put on air by its own toggle, for the on-air
// benchmark that starts this process and reads what it prints: a file list
// with the preview and monitor on, pushed to the host named on the command
// line. It reports the longest stall of its event loop around each start and
// stop and around the reconnection after the server has dropped the push,
// and samples the CPU time of its process tree and its own memory while on
// air.
//
//   onair_runner <host> <seconds on air> <file>...
//
// Lines printed: "window <X window id>" once the window stands, "begin
// <phase>" as a phase begins, "drop" when the server is to drop the push (the
// reader does that), "freeze <phase> <ms>" as the phase ends with "stall
// <phase> <ms running> <ms waiting for a processor>" of that longest stall, "sample <s on
// air> <rss MiB> <tree cpu s>", "status <caption>" and "done".
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "console/PublishingHost.h"
#include "console/TfrmPrincipal.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ThreadArenas.h"

namespace {

using vc::console::frmPrincipal;
using vc::platform::Application;

constexpr int kSettleMs = 2000;
constexpr int kPhaseMs = 4000;
constexpr int kSampleMs = 5000;
constexpr int kProbeIntervalMs = 2;
constexpr int kReconnectDeadlineMs = 30000;

// The user-interface thread's time on a processor and waiting for one, in ms.
struct ThreadTimes {
  double running = 0;
  double queued = 0;
};

ThreadTimes ThisThreadTimes() {
  std::ifstream schedstat("/proc/thread-self/schedstat");
  unsigned long long running = 0, queued = 0;
  schedstat >> running >> queued;
  return {static_cast<double>(running) / 1e6, static_cast<double>(queued) / 1e6};
}

// The longest time the event loop went without serving a short timer, and
// how much of it the thread ran (work on the thread) or waited for a
// processor (a busy machine); the rest it slept (a lock, a wait).
class StallProbe {
 public:
  StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kProbeIntervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }
  void Start() {
    longest_ = 0;
    longestTimes_ = {};
    clock_.start();
    times_ = ThisThreadTimes();
    timer_.start();
  }
  double StopMs() {
    Tick();
    timer_.stop();
    return longest_;
  }
  // Of the longest stall.
  ThreadTimes StallTimes() const { return longestTimes_; }

 private:
  void Tick() {
    const double gap = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    clock_.restart();
    const ThreadTimes now = ThisThreadTimes();
    if (gap - kProbeIntervalMs > longest_) {
      longest_ = gap - kProbeIntervalMs;
      longestTimes_ = {now.running - times_.running, now.queued - times_.queued};
    }
    times_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  double longest_ = 0;
  ThreadTimes times_;
  ThreadTimes longestTimes_;
};

// User and system time of a process, and of its children that have ended.
double CpuSeconds(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 13; ++i) rest >> field;
  unsigned long long user = 0, system = 0, childrenUser = 0, childrenSystem = 0;
  rest >> user >> system >> childrenUser >> childrenSystem;
  return static_cast<double>(user + system + childrenUser + childrenSystem) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The whole tree: the program and every process it started (the web page's among them).
double TreeCpuSeconds(const std::string& pid = std::to_string(getpid())) {
  double seconds = CpuSeconds(pid);
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
    std::ifstream children(task.path() / "children");
    std::string child;
    while (children >> child) seconds += TreeCpuSeconds(child);
  }
  return seconds;
}

double RssMiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024.0;
    }
  return 0;
}

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void BeginPhase(StallProbe& probe, const char* phase) {
  Print("begin " + std::string(phase));
  probe.Start();
}

void EndPhase(StallProbe& probe, const char* phase) {
  Print("freeze " + std::string(phase) + " " + std::to_string(probe.StopMs()));
  Print("stall " + std::string(phase) + " " + std::to_string(probe.StallTimes().running) + " " +
        std::to_string(probe.StallTimes().queued));
  Print("status " + frmPrincipal->LStatus->Caption().toStdString());
}

// Runs the toggle with the probe on, and reports the longest stall after a while.
void TimedToggle(StallProbe& probe, const char* phase, std::function<void()> then) {
  BeginPhase(probe, phase);
  QTimer::singleShot(0, [] { frmPrincipal->BAtivarClick(frmPrincipal); });
  QTimer::singleShot(kPhaseMs, [&probe, phase, then] {
    EndPhase(probe, phase);
    then();
  });
}

// Has the server drop the push, and reports once the window reads connected
// again: the encoder has stopped, and the restart check has put a new one on air.
void TimedReconnect(StallProbe& probe, std::function<void()> then) {
  BeginPhase(probe, "reconnect");
  Print("drop");
  auto* watch = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  auto dropped = std::make_shared<bool>(false);
  QObject::connect(watch, &QTimer::timeout, [&probe, watch, clock, dropped, then] {
    const QString status = frmPrincipal->LStatus->Caption();
    if (status == QStringLiteral("Desconectado")) *dropped = true;
    if ((*dropped && status == QStringLiteral("Conectado")) || clock->elapsed() > kReconnectDeadlineMs) {
      watch->stop();
      watch->deleteLater();
      delete clock;
      EndPhase(probe, "reconnect");
      then();
    }
  });
  watch->start(50);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <host> <seconds on air> <file>...\n", argv[0]);
    return 2;
  }
  vc::platform::GiveEveryThreadItsOwnArena();
  QApplication app(argc, argv);
  QTemporaryDir programFolder;
  vc::OverrideProgramFolder(programFolder.path() + QLatin1Char('/'));
  vc::console::OverridePublishingHost(QString::fromLocal8Bit(argv[1]));
  const int secondsOnAir = std::atoi(argv[2]);
  QStringList files;
  for (int i = 3; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);

  Application->Initialize();
  Application->SetTitle(QStringLiteral("Vistacast"));
  Application->CreateForm(&frmPrincipal);

  StallProbe probe;
  QTimer sampler;
  QElapsedTimer clock;
  auto sample = [&] {
    Print("sample " + std::to_string(clock.elapsed() / 1000.0) + " " + std::to_string(RssMiB()) + " " +
          std::to_string(TreeCpuSeconds()));
  };
  QObject::connect(&sampler, &QTimer::timeout, sample);

  auto finish = [&] {
    TimedToggle(probe, "restop", [] {
      Print("done");
      Application->Terminate();
    });
  };
  auto reconnect = [&] { TimedReconnect(probe, finish); };
  auto restart = [&] { TimedToggle(probe, "restart", reconnect); };
  auto stop = [&] {
    sampler.stop();
    sample();
    TimedToggle(probe, "stop", restart);
  };
  auto onAir = [&] {
    clock.start();
    sample();
    sampler.start(kSampleMs);
    QTimer::singleShot(secondsOnAir * 1000, stop);
  };
  QTimer::singleShot(kSettleMs, [&] {
    Print("window " + std::to_string(frmPrincipal->Widget()->window()->winId()));
    frmPrincipal->sNome = QStringLiteral("Bench");
    frmPrincipal->sUsuario = QStringLiteral("bench");
    frmPrincipal->sTipoEntradaDados = QStringLiteral("A");
    frmPrincipal->iSomAtivo = 1;
    frmPrincipal->iVideoAtivo = 1;
    for (const QString& file : files) {
      frmPrincipal->cdsArquivos->Append();
      frmPrincipal->cdsArquivosEndereco->SetAsString(file);
      frmPrincipal->cdsArquivos->Post();
    }
    TimedToggle(probe, "start", onAir);
  });
  Application->Run();
  return 0;
}
