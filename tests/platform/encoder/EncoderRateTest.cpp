// The pushed stream keeps each profile's video rate over every buffer window,
// whatever the camera shows. Each case streams in real time, so each is a test
// of its own and the cases run side by side.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string_view>

#include "platform/encoder/AsfProbe.h"
#include "platform/encoder/CoWMEncoder.h"
#include "platform/encoder/EncoderDocuments.h"
#include "platform/encoder/TestPushServer.h"
#include "support/WaitFor.h"
#include "support/capture/FakeCaptureHardware.h"

namespace vc::platform {
namespace {

using namespace std::chrono_literals;
using test::FakeCaptureHardware;
using test::TestPushServer;

struct Profile {
  int index;
  const char* name;
  double videoKbps;
  double audioKbps;  // what is sent: the audio encoder works from 24 kbit/s up
  int width, height;
  double framesPerSecond;
};
constexpr Profile kProfiles[] = {{0, "109", 86, 24, 240, 180, 15},
                                 {1, "148", 121, 24, 320, 240, 15},
                                 {2, "282", 241, 32, 320, 240, 30000.0 / 1001}};

struct Content {
  const char* name;
  const char* pattern;
  int horizontalSpeed;
};
void PrintTo(const Profile& profile, std::ostream* out) { *out << profile.name; }
void PrintTo(const Content& content, std::ostream* out) { *out << content.name; }

constexpr Content kStill{"still", "smpte75", 0};
constexpr Content kMoving{"moving", "smpte75", 5};
constexpr Content kNoise{"noise", "snow", 0};

// Long enough for two windows after the first; the rate is held in windows of the profile's buffer window.
constexpr auto kMediaTime = 16s;
constexpr double kWindowSeconds = 5;

// How far the picture furthest off the frame grid is from it, in seconds.
double LargestDistanceFromGrid(const std::vector<double>& times, double framesPerSecond) {
  double largest = 0;
  for (double time : times) {
    double frames = (time - times.front()) * framesPerSecond;
    largest = std::max(largest, std::abs(frames - std::round(frames)) / framesPerSecond);
  }
  return largest;
}

// The most common distance between pictures that follow each other.
double UsualFrameDistance(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::vector<double> distances;
  for (std::size_t i = 1; i < times.size(); ++i) distances.push_back(times[i] - times[i - 1]);
  if (distances.empty()) return 0;
  std::nth_element(distances.begin(), distances.begin() + distances.size() / 2, distances.end());
  return distances[distances.size() / 2];
}

class EncoderRateTest : public ::testing::TestWithParam<std::tuple<Profile, Content>> {
 protected:
  void TearDown() override { SetCaptureHardware(nullptr); }

  test::AsfFacts stream(const Profile& profile, const Content& content) {
    auto hardware = std::make_shared<FakeCaptureHardware>();
    hardware->AddVideoDevice({"Camera", content.pattern, false, content.horizontalSpeed, 30});
    hardware->AddAudioDevice("Microphone");
    SetCaptureHardware(hardware);

    TestPushServer server;
    std::string path = test::WriteFile(folder_.path().toStdString(), "user.xml",
                                       test::DeviceDocument(profile.index, "Camera", "Microphone",
                                                            {"127.0.0.1", "radio", std::to_string(server.port())}));
    auto encoder = CoWMEncoder::Create();
    encoder->Load(QString::fromStdString(path));
    encoder->Start();
    EXPECT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderRunning; }, 5000));
    test::RunEventLoopFor(static_cast<int>(std::chrono::milliseconds(kMediaTime).count()));
    EXPECT_EQ(encoder->RunState(), kEncoderRunning) << encoder->ErrorDescription().toStdString();
    encoder->Stop();
    EXPECT_TRUE(test::WaitFor([&] { return encoder->RunState() == kEncoderStopped; }, 5000));
    EXPECT_TRUE(test::WaitFor([&] { return server.received().endOfStream; }, 5000));
    EXPECT_EQ(server.received().protocolError, "");

    TestPushServer::Bytes file = server.asfFile();
    std::string received = folder_.path().toStdString() + "/received.asf";
    std::ofstream(received, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    return test::ProbeAsf(received);
  }

  QTemporaryDir folder_;
};

TEST_P(EncoderRateTest, HoldsTheProfilesVideoRateOverEveryWindowAfterTheFirst) {
  auto [profile, content] = GetParam();
  test::AsfFacts facts = stream(profile, content);
  ASSERT_EQ(facts.error, "");
  EXPECT_EQ(facts.width, profile.width);
  EXPECT_EQ(facts.height, profile.height);

  // Windows start every second from the end of the first one.
  std::vector<double> rates = test::VideoKbpsPerWindow(facts, kWindowSeconds, kWindowSeconds, 1);
  ASSERT_GE(rates.size(), 5u) << "too short a stream: " << facts.seconds << " s";
  auto [least, most] = std::minmax_element(rates.begin(), rates.end());
  RecordProperty("least_window_kbps", std::to_string(*least));
  RecordProperty("most_window_kbps", std::to_string(*most));
  EXPECT_LE(*most, profile.videoKbps * 1.1);
  // A still picture needs less than the rate allows, and may stay below it.
  if (std::string_view(content.name) != kStill.name) EXPECT_GE(*least, profile.videoKbps * 0.9);

  // Pictures stand on the profile's frame grid (stamps are whole milliseconds);
  // where the coarsest quantizer still gives too much, pictures are left out.
  ASSERT_FALSE(facts.decodedFrameTimes.empty());
  EXPECT_LT(LargestDistanceFromGrid(facts.decodedFrameTimes, profile.framesPerSecond), 0.0011);
  double expectedFrames = facts.seconds * profile.framesPerSecond + 1;
  double kept = facts.decodedFrames / expectedFrames;
  RecordProperty("frames_kept_percent", std::to_string(std::lround(kept * 100)));
  if (std::string_view(content.name) != kNoise.name)
    EXPECT_NEAR(UsualFrameDistance(facts.decodedFrameTimes), 1 / profile.framesPerSecond, 0.0011);
  if (std::string_view(content.name) == kStill.name) EXPECT_GE(kept, 0.97);

  EXPECT_NEAR(facts.audioKbps, profile.audioKbps, profile.audioKbps * 0.1);
  EXPECT_GT(facts.decodedAudioBuffers, 0);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Profile, Content>>& info) {
  return std::string("Profile") + std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(ThreeProfilesThreeContents, EncoderRateTest,
                         ::testing::Combine(::testing::ValuesIn(kProfiles), ::testing::Values(kStill, kMoving, kNoise)),
                         CaseName);

}  // namespace
}  // namespace vc::platform
