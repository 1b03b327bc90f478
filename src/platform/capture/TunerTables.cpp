/*
 * Pure arithmetic for the tuner, touching no device. It holds the channel plans as runs of 6 MHz
 * channels, converts between hertz and V4L2 frequency counts, and maps V4L2 bands, signal strength
 * and formats to the component's modes, signal states and standards.
 */
#include "platform/capture/TunerTables.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace vc::platform::tuner {
namespace {

// Channels first to last, 6 MHz apart, from the first one's picture carrier.
struct ChannelRun {
  int first;
  int last;
  std::int64_t firstCarrierHz;
};

constexpr std::int64_t kMHz = 1'000'000;
constexpr std::int64_t kChannelSpacingHz = 6 * kMHz;

// Runs are matched by channel number. On an antenna, channel 10 lies in the 7 to 13 run and is
// 175.25 MHz + 3 × 6 MHz = 193.25 MHz.
constexpr ChannelRun kBroadcast[] = {
    {2, 4, 55'250'000},
    {5, 6, 77'250'000},
    {7, 13, 175'250'000},
    {14, 69, 471'250'000},
};

// The runs are not in frequency order: cable channels 14 to 22 and 95 to 99 lie below channel 7.
// Channel 95 is 91.25 MHz, while channel 23 is 217.25 MHz.
constexpr ChannelRun kCable[] = {
    {1, 1, 73'250'000},     {2, 4, 55'250'000},    {5, 6, 77'250'000},   {7, 13, 175'250'000},
    {14, 22, 121'250'000},  {23, 94, 217'250'000}, {95, 99, 91'250'000}, {100, 125, 649'250'000},
};

template <std::size_t N>
std::optional<std::int64_t> CarrierIn(const ChannelRun (&plan)[N], int channel) {
  for (const ChannelRun& run : plan)
    if (channel >= run.first && channel <= run.last) return run.firstCarrierHz + (channel - run.first) * kChannelSpacingHz;
  return std::nullopt;
}

// Hertz per count, as a fraction: 62.5 kHz = 125000/2, 62.5 Hz = 125/2, 1 Hz = 1/1.
struct UnitSize {
  std::int64_t numerator;
  std::int64_t denominator;
};

UnitSize UnitSizeOf(std::uint32_t capability) {
  // The 1 Hz flag is tested first, so a tuner that sets both flags counts in hertz.
  if (capability & V4L2_TUNER_CAP_1HZ) return {1, 1};
  if (capability & V4L2_TUNER_CAP_LOW) return {125, 2};
  return {125'000, 2};
}

constexpr std::int64_t kRadioSplitHz = 30 * kMHz;

int ClampedToInt(std::int64_t hertz) { return static_cast<int>(std::clamp<std::int64_t>(hertz, INT_MIN, INT_MAX)); }

}  // namespace

TunerChannelRange TvChannelRange(TVLDSTVInputType inputType) {
  // The plan's lowest and highest channels are read from its first and last runs, so the runs must
  // stay in channel order. Cable gives 1 to 125; an antenna or tviCurrent gives 2 to 69.
  if (inputType == tviCable) return {std::begin(kCable)->first, std::prev(std::end(kCable))->last};
  return {std::begin(kBroadcast)->first, std::prev(std::end(kBroadcast))->last};
}

std::optional<std::int64_t> TvChannelCarrierHz(TVLDSTVInputType inputType, int channel) {
  return inputType == tviCable ? CarrierIn(kCable, channel) : CarrierIn(kBroadcast, channel);
}

std::int64_t TunerUnitsToHz(std::uint32_t units, std::uint32_t capability) {
  const UnitSize size = UnitSizeOf(capability);
  // Multiplying before dividing keeps the half unit exact. For example, 1000 counts of 62.5 kHz
  // are 1000 × 125000 / 2 = 62,500,000 Hz. Any 32-bit count times 125000 fits in 64 bits.
  return static_cast<std::int64_t>(units) * size.numerator / size.denominator;
}

std::optional<std::uint32_t> HzToTunerUnits(std::int64_t hertz, std::uint32_t capability) {
  if (hertz < 0) return std::nullopt;
  const UnitSize size = UnitSizeOf(capability);
  // Adding half a unit before the division rounds to the nearest count. For example, 55,250,000 Hz
  // in 62.5 kHz counts is (110,500,000 + 62,500) / 125,000 = 884.
  const std::int64_t units = (hertz * size.denominator + size.numerator / 2) / size.numerator;
  if (units > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(units);
}

TunerSignal SignalStateOf(std::optional<std::uint16_t> strength) {
  if (!strength) return tsUndetermined;
  return *strength == 0 ? tsNoSignal : tsSignalPresent;
}

TVLDSTVMode RadioModeOf(const RadioBand& band) {
  if (band.modulation & V4L2_BAND_MODULATION_FM) return tvmFMRadio;
  if (band.modulation & V4L2_BAND_MODULATION_AM) return tvmAMRadio;
  // FM is tested before AM, so a band that names both counts as FM. A band naming only other
  // modulations gets tvmCurrent, which serves no mode.
  if (band.modulation != 0) return tvmCurrent;
  // A band whose top is exactly 30 MHz counts as AM.
  return band.highestHz > kRadioSplitHz ? tvmFMRadio : tvmAMRadio;
}

TVLDSTVModes AvailableModesOf(bool hasTvTuner, const std::vector<RadioBand>& bands) {
  // Each mode's bit is 1 shifted by its ordinal, so a TV tuner with one FM band gives 2 | 4 = 6.
  TVLDSTVModes modes = hasTvTuner ? ModeBit(tvmTV) : 0;
  for (const RadioBand& band : bands)
    if (const TVLDSTVMode mode = RadioModeOf(band); mode != tvmCurrent) modes |= ModeBit(mode);
  return modes;
}

TunerChannelRange RadioChannelRange(TVLDSTVMode mode, const std::vector<RadioBand>& bands) {
  std::optional<std::int64_t> lowest, highest;
  for (const RadioBand& band : bands) {
    if (RadioModeOf(band) != mode) continue;
    // The first matching band seeds both ends through value_or. For example, bands of 76–90 MHz
    // and 87.5–108 MHz give 76,000,000 to 108,000,000.
    lowest = std::min(lowest.value_or(band.lowestHz), band.lowestHz);
    highest = std::max(highest.value_or(band.highestHz), band.highestHz);
  }
  if (!lowest) return {};
  // Frequencies above the int range, about 2.1 GHz, are held at INT_MAX rather than wrapping.
  return {ClampedToInt(*lowest), ClampedToInt(*highest)};
}

TunedFrequencies FrequenciesOf(TVLDSTVMode mode, std::optional<std::int64_t> tunedHz) {
  if (!tunedHz) return {};
  switch (mode) {
    case tvmTV:
      return {ClampedToInt(*tunedHz), kFrequencyNotReported};
    case tvmFMRadio:
    case tvmAMRadio:
      return {kFrequencyNotReported, ClampedToInt(*tunedHz)};
    // tvmCurrent and tvmSatellite report no frequency.
    default:
      return {};
  }
}

v4l2_std_id StandardOf(TVLDSTVFormat format) {
  switch (format) {
    case tvfNTSC_M:
      return V4L2_STD_NTSC_M;
    case tvfPAL_B:
      return V4L2_STD_PAL_B;
    case tvfPAL_M:
      return V4L2_STD_PAL_M;
    case tvfPAL_N:
      return V4L2_STD_PAL_N;
    case tvfSECAM_L:
      return V4L2_STD_SECAM_L;
    case tvfCurrent:
      break;
  }
  // Reached for tvfCurrent and for any value outside the enumeration.
  return 0;
}

}  // namespace vc::platform::tuner
