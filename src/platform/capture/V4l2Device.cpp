/*
 * Wraps one open file descriptor of a V4L2 node: the constructor opens it and the destructor
 * closes it. Every method is a single ioctl made through Ioctl, which repeats a call interrupted
 * by a signal. Queries report failure as an empty optional or a shorter list. Commands go through
 * Command, which raises EMediaError naming the node path, the action and the strerror text for
 * errno.
 */
#include "platform/capture/V4l2Device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {

int Ioctl(int fd, unsigned long request, void* argument) {
  int result;
  do {
    result = ::ioctl(fd, request, argument);
  } while (result == -1 && errno == EINTR);
  return result;
}

// Reads errno, so it must run straight after the failing call, before anything else can change
// errno.
UnicodeString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

V4l2Device::V4l2Device(const UnicodeString& path) : path_(path) {
  // O_NONBLOCK keeps calls that would wait from blocking the caller, and O_CLOEXEC keeps the
  // descriptor out of programs started with exec.
  fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd_ == -1) throw EMediaError(QStringLiteral("The device %1 cannot be opened: %2").arg(path, SystemReason()));
}

// fd_ is always an open descriptor here, since a failed open throws from the constructor.
V4l2Device::~V4l2Device() { ::close(fd_); }

bool V4l2Device::Query(unsigned long request, void* argument) const { return Ioctl(fd_, request, argument) == 0; }

void V4l2Device::Command(unsigned long request, void* argument, const char* what) {
  if (Ioctl(fd_, request, argument) == 0) return;
  throw EMediaError(QStringLiteral("The device %1 refused to %2: %3").arg(path_, QLatin1String(what), SystemReason()));
}

std::optional<v4l2_capability> V4l2Device::Capabilities() const {
  v4l2_capability capability{};
  if (!Query(VIDIOC_QUERYCAP, &capability)) return std::nullopt;
  return capability;
}

std::vector<v4l2_fmtdesc> V4l2Device::Formats(v4l2_buf_type type) const {
  std::vector<v4l2_fmtdesc> formats;
  // The struct is zeroed each round so no field of the previous answer is sent back, and the index
  // is the count taken so far. The loop ends at the first index the driver refuses, so a failure
  // partway through shortens the list.
  for (v4l2_fmtdesc format{};; format = v4l2_fmtdesc{}) {
    format.index = static_cast<std::uint32_t>(formats.size());
    format.type = type;
    if (!Query(VIDIOC_ENUM_FMT, &format)) break;
    formats.push_back(format);
  }
  return formats;
}

std::vector<v4l2_input> V4l2Device::Inputs() const {
  std::vector<v4l2_input> inputs;
  // Same pattern as Formats: a fresh struct per round, indexed by the count of inputs taken so
  // far.
  for (v4l2_input input{};; input = v4l2_input{}) {
    input.index = static_cast<std::uint32_t>(inputs.size());
    if (!Query(VIDIOC_ENUMINPUT, &input)) break;
    inputs.push_back(input);
  }
  return inputs;
}

std::optional<int> V4l2Device::CurrentInput() const {
  // The -1 is never returned; on failure the optional is empty.
  int index = -1;
  if (!Query(VIDIOC_G_INPUT, &index)) return std::nullopt;
  return index;
}

void V4l2Device::SelectInput(int index) { Command(VIDIOC_S_INPUT, &index, "select the input"); }

std::optional<v4l2_tuner> V4l2Device::Tuner(std::uint32_t index) const {
  v4l2_tuner tuner{};
  tuner.index = index;
  if (!Query(VIDIOC_G_TUNER, &tuner)) return std::nullopt;
  return tuner;
}

std::vector<v4l2_frequency_band> V4l2Device::Bands(std::uint32_t tuner, v4l2_tuner_type type) const {
  std::vector<v4l2_frequency_band> bands;
  // The tuner and type are set again on each zeroed struct, so bands are enumerated for that tuner
  // and tuner type only.
  for (v4l2_frequency_band band{};; band = v4l2_frequency_band{}) {
    band.tuner = tuner;
    band.type = type;
    band.index = static_cast<std::uint32_t>(bands.size());
    if (!Query(VIDIOC_ENUM_FREQ_BANDS, &band)) break;
    bands.push_back(band);
  }
  return bands;
}

std::optional<v4l2_frequency> V4l2Device::Frequency(std::uint32_t tuner) const {
  v4l2_frequency frequency{};
  frequency.tuner = tuner;
  if (!Query(VIDIOC_G_FREQUENCY, &frequency)) return std::nullopt;
  return frequency;
}

void V4l2Device::SetFrequency(std::uint32_t tuner, v4l2_tuner_type type, std::uint32_t units) {
  v4l2_frequency frequency{};
  frequency.tuner = tuner;
  frequency.type = type;
  frequency.frequency = units;
  Command(VIDIOC_S_FREQUENCY, &frequency, "tune");
}

void V4l2Device::SetStandard(v4l2_std_id standard) { Command(VIDIOC_S_STD, &standard, "take the analog standard"); }

}  // namespace vc::platform
