#pragma once
// The encoder document for capture devices (source kind "D"): one source
// group with the video device (and its TV tuner, when it has one) and the
// audio device; a device equal to the blank entry of the device lists is left out.
#include "console/EncoderDocumentInputs.h"
#include "platform/core/Text.h"

namespace vc::console {

AnsiString BuildDeviceConfig109(const StationFields& station, const DeviceSourceFields& devices,
                                TunerPresence& tuner);
AnsiString BuildDeviceConfig148(const StationFields& station, const DeviceSourceFields& devices,
                                TunerPresence& tuner);
AnsiString BuildDeviceConfig282(const StationFields& station, const DeviceSourceFields& devices,
                                TunerPresence& tuner);

}  // namespace vc::console
