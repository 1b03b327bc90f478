/*
 * Gives indexed access to one side's capture inputs; each call goes through the function given to
 * TDSSwitches, so any call may open a closed component.
 */
#include "platform/media/TDSSwitches.h"

#include "platform/capture/InputIndex.h"

namespace vc::platform {

// The index is checked before a handle is made.
TVLDSCaptureSource TDSSwitches::Items(int index) {
  CheckedInputIndex(index, Count());
  return TVLDSCaptureSource(*this, index);
}

UnicodeString TVLDSCaptureSource::Name() const { return switches_->Inputs().Name(index_); }

bool TVLDSCaptureSource::Enabled() const { return switches_->Inputs().Enabled(index_); }

void TVLDSCaptureSource::SetEnabled(bool enabled) { switches_->Inputs().SetEnabled(index_, enabled); }

}  // namespace vc::platform
