#pragma once
// Processes that tests and benchmarks start: the program itself, its helpers,
// and a virtual X server and session bus of their own.
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace vc::test {

// Starts `args` (looked up in PATH) with exactly `env`.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            posix_spawn_file_actions_t* actions = nullptr);

// Ends a process: SIGTERM, then SIGKILL when it has not gone after a while.
void End(pid_t pid);

// Waits up to `deadlineMs` for the process to end; its wait status, or -1
// when it still runs.
int WaitForEnd(pid_t pid, int deadlineMs);

// An X server of our own; it does not reset when its last client goes.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

// A D-Bus session bus of our own, as a desktop session has: without one every
// Qt program starting tries to launch a bus, which is not what users see.
class SessionBus {
 public:
  SessionBus();
  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;
  // For DBUS_SESSION_BUS_ADDRESS.
  const std::string& Address() const { return address_; }

 private:
  pid_t pid_ = 0;
  std::string address_;
};

}  // namespace vc::test
