#pragma once
// What a tuner can compute without asking the device: the channel plan, the
// units V4L2 counts frequencies in, the signal states, the modes a device
// offers and the analog standard of each format.
#include <linux/videodev2.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/capture/TunerTypes.h"

namespace vc::platform::tuner {

// The 6 MHz channel plan of the form's PAL-M format (the Americas): the
// broadcast channels 2 to 69 for an antenna, the standard cable plan 1 to
// 125 for cable. An input type not chosen yet counts as an antenna.
TunerChannelRange TvChannelRange(TVLDSTVInputType inputType);
// The picture carrier of a channel in hertz; none outside the plan.
std::optional<std::int64_t> TvChannelCarrierHz(TVLDSTVInputType inputType, int channel);

// V4L2 counts in 62.5 kHz, or 62.5 Hz (V4L2_TUNER_CAP_LOW), or 1 Hz
// (V4L2_TUNER_CAP_1HZ) as the tuner's capability says.
std::int64_t TunerUnitsToHz(std::uint32_t units, std::uint32_t capability);
// The nearest count; none when the frequency does not fit the device's counter.
std::optional<std::uint32_t> HzToTunerUnits(std::int64_t hertz, std::uint32_t capability);

// V4L2's signal strength (0 to 65535), or none when the tuner did not answer.
TunerSignal SignalStateOf(std::optional<std::uint16_t> strength);

// A radio band: its modulation (V4L2_BAND_MODULATION_*, 0 when the device
// does not say) and its range in hertz.
struct RadioBand {
  std::uint32_t modulation = 0;
  std::int64_t lowestHz = 0;
  std::int64_t highestHz = 0;
};
// The mode a band serves: FM or AM radio; a band that does not name its
// modulation is AM below 30 MHz and FM above. Other bands serve none.
TVLDSTVMode RadioModeOf(const RadioBand& band);
// TV when the device has a TV tuner, FM and AM radio as its bands serve.
// Satellite has no Linux tuner interface: its bit stays clear.
TVLDSTVModes AvailableModesOf(bool hasTvTuner, const std::vector<RadioBand>& bands);
// In the radio modes the channel is the frequency in hertz: the span of the
// bands that serve the mode, 0 to 0 when none does.
TunerChannelRange RadioChannelRange(TVLDSTVMode mode, const std::vector<RadioBand>& bands);

// A frequency the tuner reports, in hertz: a TV tuner reports the picture
// carrier (the sound carrier is not reported), a radio the frequency of its
// sound; kFrequencyNotReported for the rest.
struct TunedFrequencies {
  int videoHz = kFrequencyNotReported;
  int audioHz = kFrequencyNotReported;
  bool operator==(const TunedFrequencies&) const = default;
};
TunedFrequencies FrequenciesOf(TVLDSTVMode mode, std::optional<std::int64_t> tunedHz);

// The V4L2 analog standard of a format; 0 for the current one.
v4l2_std_id StandardOf(TVLDSTVFormat format);

}  // namespace vc::platform::tuner
