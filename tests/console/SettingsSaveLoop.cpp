// For each line read from its input, starts a worker process that saves the
// settings into the folder given as argument, the two versions in turn, until
// it is killed. The worker writes "saving <pid>" once its first save is done;
// this process writes "ended <signal>" when the worker has died. Forking a
// worker is much cheaper than starting a program, so a test can kill saves
// a thousand times in a few seconds.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "console/SaveLoopVersions.h"
#include "console/SettingsStore.h"
#include "platform/core/ProgramFolder.h"

namespace {
void say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) ::_exit(1);
}

[[noreturn]] void saveUntilKilled(const QString& folder) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  vc::OverrideProgramFolder(folder);
  vc::console::TSettingsFields fields;
  vc::test::FileListTable files;
  vc::console::SettingsStore store(fields, *files.cds, *files.field);
  for (long save = 0;; ++save) {
    vc::test::ApplySaveLoopVersion(static_cast<int>(save % 2), fields, files);
    store.SaveSettings();
    if (save == 0) say("saving " + std::to_string(::getpid()));
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // Never outlive the test that started it.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    const pid_t worker = ::fork();
    if (worker < 0) return 1;
    if (worker == 0) saveUntilKilled(folder);
    int status = 0;
    ::waitpid(worker, &status, 0);
    say("ended " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : -1));
  }
}
