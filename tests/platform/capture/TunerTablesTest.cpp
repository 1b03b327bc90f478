/*
 * Checks the pure tables behind the analog tuner, with no device opened. It covers channel numbers
 * to picture carriers for each input type, and tuner frequency units to hertz and back by
 * capability bits. It also covers signal strength to a three-state value, the modes offered by a
 * TV tuner and its radio bands, the frequency fields reported per mode, and video formats to V4L2
 * standards.
 */
#include "platform/capture/TunerTables.h"

#include <gtest/gtest.h>

namespace vc::platform::tuner {
namespace {

// The plan is not ordered by frequency: cable 14 sits below cable 13, and cable 95 to 99 sit below
// 94. Numbers outside the plan give nullopt: antenna 1 and 70, cable 0, 126 and -3. tviCurrent
// reads the antenna plan.
TEST(TunerTables, ChannelCarriersFollowThePlanOfEachInputType) {
  struct Case {
    TVLDSTVInputType inputType;
    int channel;
    std::optional<std::int64_t> carrierHz;
  };
  const Case cases[] = {
      {tviAntenna, 1, std::nullopt},  // no broadcast channel 1
      {tviAntenna, 2, 55'250'000},    {tviAntenna, 4, 67'250'000},   {tviAntenna, 5, 77'250'000},
      {tviAntenna, 6, 83'250'000},    {tviAntenna, 7, 175'250'000},  {tviAntenna, 13, 211'250'000},
      {tviAntenna, 14, 471'250'000},  {tviAntenna, 69, 801'250'000}, {tviAntenna, 70, std::nullopt},
      {tviCurrent, 7, 175'250'000},  // not chosen yet: the antenna plan
      {tviCable, 0, std::nullopt},    {tviCable, 1, 73'250'000},     {tviCable, 2, 55'250'000},
      {tviCable, 13, 211'250'000},    {tviCable, 14, 121'250'000},   {tviCable, 22, 169'250'000},
      {tviCable, 23, 217'250'000},    {tviCable, 36, 295'250'000},   {tviCable, 37, 301'250'000},
      {tviCable, 94, 643'250'000},    {tviCable, 95, 91'250'000},    {tviCable, 99, 115'250'000},
      {tviCable, 100, 649'250'000},   {tviCable, 125, 799'250'000},  {tviCable, 126, std::nullopt},
      {tviCable, -3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input type " << c.inputType << ", channel " << c.channel);
    EXPECT_EQ(TvChannelCarrierHz(c.inputType, c.channel), c.carrierHz);
  }
  // The ranges match the nullopt edges above: antenna and current run from 2 to 69, cable from 1
  // to 125, both inclusive.
  EXPECT_EQ(TvChannelRange(tviAntenna), (TunerChannelRange{2, 69}));
  EXPECT_EQ(TvChannelRange(tviCurrent), (TunerChannelRange{2, 69}));
  EXPECT_EQ(TvChannelRange(tviCable), (TunerChannelRange{1, 125}));
}

// Ties the range to the carrier table: no number inside a range may lack a carrier. tviCurrent is
// left out because it shares the antenna plan.
TEST(TunerTables, EveryChannelInTheRangeHasACarrier) {
  for (const TVLDSTVInputType inputType : {tviAntenna, tviCable}) {
    const TunerChannelRange range = TvChannelRange(inputType);
    for (int channel = range.lowest; channel <= range.highest; ++channel)
      EXPECT_TRUE(TvChannelCarrierHz(inputType, channel)) << inputType << "/" << channel;
  }
}

// Without capability bits a unit is 62.5 kHz, so 3'524 × 62'500 = 220'250'000. With
// V4L2_TUNER_CAP_LOW it is 62.5 Hz, so 1'600'000 × 62.5 = 100'000'000. V4L2_TUNER_CAP_1HZ
// overrides CAP_LOW. UINT32_MAX × 62.5 = 268'435'455'937.5 is truncated, which needs a 64-bit
// result.
TEST(TunerTables, FrequencyUnitsFollowTheTunersCapability) {
  struct Case {
    std::uint32_t capability;
    std::uint32_t units;
    std::int64_t hertz;
  };
  const Case cases[] = {
      {0, 3'524, 220'250'000},                          // 62.5 kHz
      {V4L2_TUNER_CAP_NORM, 884, 55'250'000},           // other bits do not matter
      {V4L2_TUNER_CAP_LOW, 1'600'000, 100'000'000},     // 62.5 Hz
      {V4L2_TUNER_CAP_LOW, 8'480, 530'000},             // AM 530 kHz
      {V4L2_TUNER_CAP_1HZ | V4L2_TUNER_CAP_LOW, 87'500'000, 87'500'000},  // 1 Hz wins
      {0, 0, 0},
      {V4L2_TUNER_CAP_LOW, UINT32_MAX, 268'435'455'937},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "capability " << c.capability << ", units " << c.units);
    EXPECT_EQ(TunerUnitsToHz(c.units, c.capability), c.hertz);
    // Every row is also checked in the other direction, so the hertz value must round back to the
    // same count.
    EXPECT_EQ(HzToTunerUnits(c.hertz, c.capability), c.units);
  }
  // Rounds to the nearest count with halves going up: 55'281'249 / 62'500 ≈ 884.49998 gives 884,
  // while 55'281'250 / 62'500 = 884.5 gives 885. Negative hertz, or a count beyond 32 bits, gives
  // nullopt.
  EXPECT_EQ(HzToTunerUnits(55'281'249, 0), 884u) << "to the nearest count";
  EXPECT_EQ(HzToTunerUnits(55'281'250, 0), 885u);
  EXPECT_EQ(HzToTunerUnits(-1, 0), std::nullopt);
  EXPECT_EQ(HzToTunerUnits(5'000'000'000, V4L2_TUNER_CAP_1HZ), std::nullopt) << "beyond the counter";
}

// No reading is undetermined, zero is no signal, and any positive strength up to 65535 is a
// signal.
TEST(TunerTables, SignalStrengthGivesTheThreeStates) {
  EXPECT_EQ(SignalStateOf(std::nullopt), tsUndetermined);
  EXPECT_EQ(SignalStateOf(0), tsNoSignal);
  EXPECT_EQ(SignalStateOf(1), tsSignalPresent);
  EXPECT_EQ(SignalStateOf(65535), tsSignalPresent);
}

// The TV flag alone adds tvmTV. An FM or AM band adds its radio mode, and a VSB band adds nothing.
// A band with modulation 0 is judged by its frequencies: 76–108 MHz counts as FM and 150 kHz–30
// MHz as AM.
TEST(TunerTables, ModesComeFromTheTvTunerAndTheRadioBands) {
  const RadioBand fm{V4L2_BAND_MODULATION_FM, 87'500'000, 108'000'000};
  const RadioBand am{V4L2_BAND_MODULATION_AM, 522'000, 1'710'000};
  const RadioBand vsb{V4L2_BAND_MODULATION_VSB, 44'000'000, 958'000'000};
  const RadioBand unnamedHigh{0, 76'000'000, 108'000'000};
  const RadioBand unnamedLow{0, 150'000, 30'000'000};
  struct Case {
    bool tv;
    std::vector<RadioBand> bands;
    TVLDSTVModes modes;
  };
  const Case cases[] = {
      {false, {}, 0},
      {true, {}, ModeBit(tvmTV)},
      {true, {fm}, ModeBit(tvmTV) | ModeBit(tvmFMRadio)},
      {false, {fm, am}, ModeBit(tvmFMRadio) | ModeBit(tvmAMRadio)},
      {false, {vsb}, 0},
      {false, {unnamedHigh}, ModeBit(tvmFMRadio)},
      {false, {unnamedLow}, ModeBit(tvmAMRadio)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tv " << c.tv << ", " << c.bands.size() << " bands");
    const TVLDSTVModes modes = AvailableModesOf(c.tv, c.bands);
    EXPECT_EQ(modes, c.modes);
    EXPECT_EQ(modes & (ModeBit(tvmCurrent) | ModeBit(tvmSatellite)), 0u) << "never current nor satellite";
  }
  // The FM range spans every band judged FM, here 76 MHz (unnamedHigh) up to 108 MHz, in hertz
  // rather than channel numbers. A mode with no band gives {0, 0}.
  EXPECT_EQ(RadioChannelRange(tvmFMRadio, {fm, unnamedHigh, am}), (TunerChannelRange{76'000'000, 108'000'000}));
  EXPECT_EQ(RadioChannelRange(tvmAMRadio, {fm, am}), (TunerChannelRange{522'000, 1'710'000}));
  EXPECT_EQ(RadioChannelRange(tvmAMRadio, {fm}), (TunerChannelRange{0, 0}));
}

// TV fills only the picture field and radio only the sound field; the other field holds
// kFrequencyNotReported. No frequency, or a mode without a plan such as satellite, gives an empty
// TunedFrequencies.
TEST(TunerTables, TvReportsThePictureAndRadioTheSound) {
  EXPECT_EQ(FrequenciesOf(tvmTV, 175'250'000), (TunedFrequencies{175'250'000, kFrequencyNotReported}));
  EXPECT_EQ(FrequenciesOf(tvmFMRadio, 99'100'000), (TunedFrequencies{kFrequencyNotReported, 99'100'000}));
  EXPECT_EQ(FrequenciesOf(tvmAMRadio, 1'000'000), (TunedFrequencies{kFrequencyNotReported, 1'000'000}));
  EXPECT_EQ(FrequenciesOf(tvmTV, std::nullopt), TunedFrequencies{});
  EXPECT_EQ(FrequenciesOf(tvmSatellite, 1'000'000), TunedFrequencies{});
}

TEST(TunerTables, FormatsGiveTheirAnalogStandards) {
  EXPECT_EQ(StandardOf(tvfPAL_M), V4L2_STD_PAL_M);
  EXPECT_EQ(StandardOf(tvfNTSC_M), V4L2_STD_NTSC_M);
  EXPECT_EQ(StandardOf(tvfPAL_N), V4L2_STD_PAL_N);
  // tvfCurrent selects no standard, so it gives an empty standard id.
  EXPECT_EQ(StandardOf(tvfCurrent), v4l2_std_id{0});
}

}  // namespace
}  // namespace vc::platform::tuner
