// What the account page costs the console. Start-up: the time from starting
// the console until its window's first paint, with the page requested at
// start-up and without it. Memory: the proportional set size (and the
// resident size) of the whole process tree once the page has loaded, for
// the console and for the smallest QtWebEngine program loading the same page
// from the same local server. The console's tree should stay within 1.2 times
// that floor.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "support/http/TestHttpServer.h"

namespace {

// Each figure printed below is the median over this many runs. With 5, that is the third value
// once sorted.
constexpr int kRuns = 5;
// Time allowed after "loaded" before memory is read, so the figures come from a page that has
// settled rather than one still loading.
constexpr int kSettleMs = 2000;
// Limit for waitForLine, counted from the moment the probe was started.
constexpr int kDeadlineMs = 60000;
// Only decides whether the report says "within" or "OVER". main returns 0 in both cases.
constexpr double kMemoryBound = 1.2;

const QByteArray kPage =
    "<!DOCTYPE html><html><head><meta charset=utf-8><title>Conta</title></head>"
    "<body style='font-family:sans-serif;background:#fff'><h2>Radio Exemplo</h2>"
    "<p>Plano: transmissao ao vivo</p><p>Limite: <input id=limitekbps value=282 readonly> kbps</p>"
    "</body></html>";

// Sums over a whole process tree, in KiB. processes counts every pid in the tree, including ones
// whose files could not be read.
struct Memory {
  long pssKiB = 0;
  long rssKiB = 0;
  int processes = 0;
};

// Returns the first word after the first line that begins with name. For example, "VmRSS:   123456
// kB" gives 123456. A file that cannot be opened, such as one for a process that has already
// exited, gives 0, as does a file with no matching line.
long fieldKiB(const QString& file, const QByteArray& name) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(name)) return line.mid(name.size()).trimmed().split(' ').first().toLong();
  return 0;
}

// The process and every descendant, from /proc.
std::vector<qint64> processTree(qint64 root) {
  std::vector<std::pair<qint64, qint64>> parents;  // pid, parent
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    // The command name in stat may contain spaces or ')', so fields are taken from after the last
    // ')' plus ") ". That makes fields[0] the state and fields[1] the parent pid.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1) parents.emplace_back(pid, fields[1].toLongLong());
  }
  // Breadth-first walk over a single snapshot of /proc. The index loop is needed because push_back
  // can move the elements. Processes started after the scan are missed.
  std::vector<qint64> tree{root};
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (const auto& [pid, parent] : parents)
      if (parent == tree[i]) tree.push_back(pid);
  return tree;
}

Memory treeMemory(qint64 root) {
  Memory memory;
  for (const qint64 pid : processTree(root)) {
    // PSS splits each shared page among the processes that map it, so summing it across the tree
    // counts shared libraries once. Summing RSS counts them once per process.
    memory.pssKiB += fieldKiB(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
    memory.rssKiB += fieldKiB(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:");
    ++memory.processes;
  }
  return memory;
}

void stopTree(QProcess& process) {
  // The tree is collected before anything is killed. Children of a killed root get a new parent
  // and would no longer be found.
  const std::vector<qint64> tree = processTree(process.processId());
  for (const qint64 pid : tree) ::kill(static_cast<pid_t>(pid), SIGKILL);
  process.waitForFinished(5000);
}

// Runs the event loop (the page server lives on it) until the process has
// printed `line`; the milliseconds since `clock` started, or -1.
qint64 waitForLine(QProcess& process, const QByteArray& line, const QElapsedTimer& clock) {
  QByteArray seen;
  while (clock.elapsed() < kDeadlineMs) {
    // Pumping events keeps TestHttpServer, which runs on this loop, able to answer the probe.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    seen += process.readAllStandardOutput();
    if (seen.split('\n').contains(line)) return clock.elapsed();
    // A probe that exits without printing the line gives -1.
    if (process.state() == QProcess::NotRunning) return -1;
    QThread::msleep(1);
  }
  return -1;
}

QString besideMe(const char* name) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name; }

void start(QProcess& process, const char* program, const QStringList& arguments, QElapsedTimer& clock) {
  // stderr passes through to the bench's own stderr, while stdout stays captured for the marker
  // lines.
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The clock starts before the launch, so the measured time includes process start-up.
  clock.start();
  process.start(besideMe(program), arguments);
}

qint64 timeToWindow(const QString& mode) {
  QProcess console;
  QElapsedTimer clock;
  start(console, "info_page_console_probe", {mode}, clock);
  const qint64 shown = waitForLine(console, "window", clock);
  // The probe runs until it is killed, so its whole tree is stopped once the time has been read.
  stopTree(console);
  return shown;
}

Memory memoryAfterLoad(const char* program, const QStringList& arguments) {
  QProcess probe;
  QElapsedTimer clock;
  start(probe, program, arguments, clock);
  Memory memory;
  // On timeout or early exit, the Memory stays all zero.
  if (waitForLine(probe, "loaded", clock) >= 0) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < kSettleMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    memory = treeMemory(probe.processId());
  }
  stopTree(probe);
  return memory;
}

template <class T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  // values is a copy, so the caller's vector stays unsorted. For an even count this picks the
  // upper middle value.
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  vc::test::TestHttpServer server;
  server.setResponse("info.bench.test", {200, kPage});
  // Chromium resolves info.bench.test to the local server's port. Child processes inherit this
  // through the environment.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          QStringLiteral("--host-resolver-rules=\"MAP info.bench.test 127.0.0.1:%1\"").arg(server.port()).toLatin1());
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  std::vector<qint64> withBrowser, withoutBrowser;
  // The two modes alternate within each run, so drift over time affects both alike.
  for (int run = 0; run < kRuns; ++run) {
    withoutBrowser.push_back(timeToWindow(QStringLiteral("no-browser")));
    withBrowser.push_back(timeToWindow(QStringLiteral("browser")));
  }
  std::vector<long> consolePss, consoleRss, minimalPss, minimalRss;
  int consoleProcesses = 0, minimalProcesses = 0;
  for (int run = 0; run < kRuns; ++run) {
    const Memory console = memoryAfterLoad("info_page_console_probe", {QStringLiteral("browser")});
    const Memory minimal = memoryAfterLoad("info_page_minimal_probe", {});
    consolePss.push_back(console.pssKiB);
    consoleRss.push_back(console.rssKiB);
    minimalPss.push_back(minimal.pssKiB);
    minimalRss.push_back(minimal.rssKiB);
    // Process counts are taken from the last run only.
    consoleProcesses = console.processes;
    minimalProcesses = minimal.processes;
  }

  // The max with 1 prevents division by zero when the minimal probe recorded 0 PSS.
  const double ratio = double(median(consolePss)) / double(std::max(1L, median(minimalPss)));
  std::printf("info_page_bench (medians of %d runs, QT_QPA_PLATFORM=%s)\n", kRuns,
              qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("  first window, page requested at start-up: %lld ms\n", static_cast<long long>(median(withBrowser)));
  std::printf("  first window, no page requested:          %lld ms\n", static_cast<long long>(median(withoutBrowser)));
  // Integer division turns KiB into whole MiB, dropping the remainder.
  std::printf("  console tree after the page loaded: PSS %ld MiB, RSS %ld MiB, %d processes\n",
              median(consolePss) / 1024, median(consoleRss) / 1024, consoleProcesses);
  std::printf("  minimal QtWebEngine program:        PSS %ld MiB, RSS %ld MiB, %d processes\n",
              median(minimalPss) / 1024, median(minimalRss) / 1024, minimalProcesses);
  std::printf("  console / minimal (PSS): %.2f (bound %.1f): %s\n", ratio, kMemoryBound,
              ratio <= kMemoryBound ? "within" : "OVER");
  return 0;
}
