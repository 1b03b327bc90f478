/*
 * Keeps the process's capture hardware behind a mutex and creates the system's hardware on first
 * read or after null was set. Callers keep their shared pointer, so a replacement leaves hardware
 * in use alive.
 */
#include "platform/capture/CaptureHardware.h"

#include <mutex>

#include "platform/capture/SystemCaptureHardware.h"

namespace vc::platform {
namespace {
std::mutex hardwareMutex;
std::shared_ptr<const CaptureHardware> hardware;
}  // namespace

void SetCaptureHardware(std::shared_ptr<const CaptureHardware> newHardware) {
  std::lock_guard lock(hardwareMutex);
  hardware = std::move(newHardware);
}

std::shared_ptr<const CaptureHardware> CurrentCaptureHardware() {
  std::lock_guard lock(hardwareMutex);
  if (hardware == nullptr) hardware = std::make_shared<SystemCaptureHardware>();
  return hardware;
}

}  // namespace vc::platform
