#pragma once
// The encoder document for the screen (every source kind but "D" and "A"): the
// whole screen at 1024 x 768 as video, the default audio device as audio.
#include "console/EncoderDocumentInputs.h"
#include "platform/core/Text.h"

namespace vc::console {

AnsiString BuildScreenConfig109(const StationFields& station);
AnsiString BuildScreenConfig148(const StationFields& station);
AnsiString BuildScreenConfig282(const StationFields& station);

}  // namespace vc::console
