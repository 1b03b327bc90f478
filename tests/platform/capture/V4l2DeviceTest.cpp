// The V4L2 adapter on what these machines have: no capture node, so the
// paths tried are the failing ones, on a node that is no V4L2 device.
#include "platform/capture/V4l2Device.h"

#include <gtest/gtest.h>

#include "platform/capture/V4l2Inputs.h"
#include "platform/capture/V4l2Tuner.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {

TEST(V4l2Device, ANodeThatIsNotThereRaisesWithItsPath) {
  try {
    V4l2Device device(QStringLiteral("/dev/video-none-4711"));
    ADD_FAILURE() << "no error raised";
  } catch (const EMediaError& error) {
    EXPECT_TRUE(error.Message().contains(QLatin1String("/dev/video-none-4711"))) << error.what();
  }
}

TEST(V4l2Device, ANodeThatIsNoCaptureDeviceAnswersNothingAndRefusesCommands) {
  auto device = std::make_shared<V4l2Device>(QStringLiteral("/dev/null"));
  EXPECT_FALSE(device->Capabilities());
  EXPECT_TRUE(device->Inputs().empty());
  EXPECT_FALSE(device->CurrentInput());
  EXPECT_FALSE(device->Tuner(0));
  EXPECT_FALSE(device->Frequency(0));
  EXPECT_TRUE(device->Bands(0, V4L2_TUNER_RADIO).empty());
  EXPECT_THROW(device->SelectInput(0), EMediaError);
  EXPECT_THROW(device->SetFrequency(0, V4L2_TUNER_ANALOG_TV, 884), EMediaError);
  EXPECT_THROW(device->SetStandard(V4L2_STD_PAL_M), EMediaError);

  const V4l2Inputs inputs(device);
  EXPECT_EQ(inputs.Count(), 0);
  EXPECT_THROW(inputs.Name(0), EMediaError) << "an index out of range is an error";
  EXPECT_EQ(V4l2Tuner::Open(device), nullptr) << "no tuner";
}

// A tuner whose node stops answering: the signal is undetermined and no
// frequency is reported; tuning is refused with the system's reason.
TEST(V4l2Device, ATunerThatDoesNotAnswerReportsNothing) {
  auto device = std::make_shared<V4l2Device>(QStringLiteral("/dev/null"));
  V4l2Tuner tuner(V4l2Tuner::Node{device, 0, V4L2_TUNER_ANALOG_TV, 0}, std::nullopt);
  EXPECT_EQ(tuner.AvailableModes(), ModeBit(tvmTV));
  EXPECT_EQ(tuner.SignalState(), tsUndetermined);
  EXPECT_EQ(tuner.VideoFrequency(), kFrequencyNotReported);
  EXPECT_EQ(tuner.AudioFrequency(), kFrequencyNotReported);
  EXPECT_EQ(tuner.InputType(), tviCurrent);
  EXPECT_EQ(tuner.Channels(), (TunerChannelRange{2, 69}));
  tuner.SetInputType(tviCable);
  EXPECT_EQ(tuner.Channels(), (TunerChannelRange{1, 125}));
  EXPECT_THROW(tuner.SetChannel(7), EMediaError);
  EXPECT_THROW(tuner.SetChannel(200), EMediaError) << "outside the plan";
  EXPECT_THROW(tuner.SetMode(tvmFMRadio), EMediaError) << "a mode it does not offer";
  EXPECT_THROW(tuner.SetMode(tvmSatellite), EMediaError);
  EXPECT_EQ(tuner.Mode(), tvmTV);
}

}  // namespace
}  // namespace vc::platform
