#pragma once
// The one place that speaks V4L2 to a device node: each call is one ioctl,
// answered with the kernel's own structures. A query the device does not
// answer gives nothing; a command it refuses raises EMediaError with the
// system's reason.
#include <linux/videodev2.h>

#include <optional>
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {

class V4l2Device {
 public:
  // Raises EMediaError when the node cannot be opened.
  explicit V4l2Device(const UnicodeString& path);
  ~V4l2Device();
  V4l2Device(const V4l2Device&) = delete;
  V4l2Device& operator=(const V4l2Device&) = delete;

  UnicodeString Path() const { return path_; }

  std::optional<v4l2_capability> Capabilities() const;
  std::vector<v4l2_fmtdesc> Formats(v4l2_buf_type type) const;

  std::vector<v4l2_input> Inputs() const;
  std::optional<int> CurrentInput() const;
  void SelectInput(int index);

  std::optional<v4l2_tuner> Tuner(std::uint32_t index) const;
  std::vector<v4l2_frequency_band> Bands(std::uint32_t tuner, v4l2_tuner_type type) const;
  std::optional<v4l2_frequency> Frequency(std::uint32_t tuner) const;
  void SetFrequency(std::uint32_t tuner, v4l2_tuner_type type, std::uint32_t units);
  void SetStandard(v4l2_std_id standard);

 private:
  bool Query(unsigned long request, void* argument) const;
  void Command(unsigned long request, void* argument, const char* what);

  UnicodeString path_;
  int fd_ = -1;
};

}  // namespace vc::platform
