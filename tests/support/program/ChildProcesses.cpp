/*
 * Starts helper programs with posix_spawnp and an environment the caller gives. WaitForEnd reaps a
 * child by polling waitpid, and End stops one with SIGTERM, then SIGKILL if it lingers.
 * VirtualDisplay and SessionBus each start their server with StartAndReadLine, which reads the
 * address the server writes to an inherited pipe. Each ends its process in its destructor.
 */
#include "support/program/ChildProcesses.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace vc::test {

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            posix_spawn_file_actions_t* actions) {
  // argv and envp point into `args` and `env`, which outlive the spawn call; both arrays end with
  // a null pointer.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  // argv[0] is looked up on PATH; any failure throws.
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0)
    throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

// Returns the wait status, or -1 once the deadline passes. It polls every 10 ms, so 5000 ms allows
// about 500 polls.
int WaitForEnd(pid_t pid, int deadlineMs) {
  constexpr int kStepMs = 10;
  for (int waited = 0;; waited += kStepMs) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    if (waited >= deadlineMs) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
  }
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  // The child gets 5 s to exit on SIGTERM; after that comes SIGKILL and a blocking reap.
  if (WaitForEnd(pid, 5000) != -1) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

namespace {

// Starts a server that writes what to reach it by as one line on the file
// descriptor it is given (`args` take "{fd}" for its number); that line.
std::string StartAndReadLine(std::vector<std::string> args, pid_t* pid) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  for (std::string& arg : args)
    if (const auto at = arg.find("{fd}"); at != std::string::npos) arg.replace(at, 4, std::to_string(fds[1]));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child keeps only the write end. The new process's environment holds nothing but PATH,
  // taken from this process or "/usr/bin:/bin" when it is unset.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  *pid = Spawn(args, {"PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy of the write end closed, read sees end of file if the child exits
  // without writing.
  close(fds[1]);
  std::string line;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
  // The loop before this reads one byte at a time up to the first newline and blocks until the
  // child writes or exits.
  close(fds[0]);
  // An empty line means the child exited or closed the pipe before naming its address.
  if (line.empty()) throw std::runtime_error(args[0] + " gave no address");
  return line;
}

}  // namespace

// Xvfb writes its display number on the descriptor, and the ":" prefix makes a display name: "99"
// gives ":99".
VirtualDisplay::VirtualDisplay()
    : name_(":" + StartAndReadLine({"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-noreset",
                                    "-nolisten", "tcp"},
                                   &pid_)) {}

VirtualDisplay::~VirtualDisplay() { End(pid_); }

// dbus-daemon writes its bus address on the descriptor, and that line becomes address_ as it
// stands.
SessionBus::SessionBus()
    : address_(StartAndReadLine({"dbus-daemon", "--session", "--nofork", "--address=unix:tmpdir=/tmp",
                                 "--print-address={fd}"},
                                &pid_)) {}

SessionBus::~SessionBus() { End(pid_); }

}  // namespace vc::test
