#pragma once
// The capture component's own tuner numbering, shared by the component and
// the hardware that stands behind it.
#include <cstdint>

namespace vc::platform {

enum TVLDSTVMode { tvmCurrent = 0, tvmTV = 1, tvmFMRadio = 2, tvmAMRadio = 3, tvmSatellite = 4 };

enum TVLDSTVInputType { tviCurrent = 0, tviCable = 1, tviAntenna = 2 };

enum TVLDSTVFormat { tvfCurrent = 0, tvfNTSC_M, tvfPAL_B, tvfPAL_M, tvfPAL_N, tvfSECAM_L };

// The modes a tuner offers: bit n stands for the mode of ordinal n.
using TVLDSTVModes = std::uint32_t;
constexpr TVLDSTVModes ModeBit(TVLDSTVMode mode) { return TVLDSTVModes{1} << mode; }

struct TunerChannelRange {
  int lowest = 0;
  int highest = 0;
  bool operator==(const TunerChannelRange&) const = default;
};

// Signal states as the tuner gives them.
enum TunerSignal { tsUndetermined = 0, tsNoSignal = 1, tsSignalPresent = 2 };

// A frequency that the tuner does not report.
constexpr int kFrequencyNotReported = -1;

}  // namespace vc::platform
