/*
 * Presents a V4L2 device's video inputs as CaptureInputs. Names are read once at construction; the
 * routed input is asked of the device on each call. Enabling an input routes it, and disabling
 * does nothing.
 */
#include "platform/capture/V4l2Inputs.h"

#include "platform/capture/InputIndex.h"

namespace vc::platform {

V4l2Inputs::V4l2Inputs(std::shared_ptr<V4l2Device> device) : device_(std::move(device)) {
  // The name field need not end in a NUL, so its length is capped at the field's size.
  for (const v4l2_input& input : device_->Inputs())
    names_.push_back(QString::fromUtf8(reinterpret_cast<const char*>(input.name), qstrnlen(reinterpret_cast<const char*>(input.name), sizeof input.name)));
}

UnicodeString V4l2Inputs::Name(int index) const { return names_.at(CheckedInputIndex(index, Count())); }

bool V4l2Inputs::Enabled(int index) const {
  CheckedInputIndex(index, Count());
  return device_->CurrentInput() == index;
}

void V4l2Inputs::SetEnabled(int index, bool enabled) {
  CheckedInputIndex(index, Count());
  if (enabled) device_->SelectInput(index);
}

}  // namespace vc::platform
