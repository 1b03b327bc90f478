// Pictures reach the viewer as a live encoder paces them: from files whose
// picture rate is not the profile's, played as a list, no buffer window of the
// pushed stream passes the profile's video rate, the first included, and
// where the rate cannot carry every picture they are left out evenly instead
// of the picture standing still. Each case streams in real time, so each is a
// test of its own and the cases run side by side.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <ostream>

#include "platform/encoder/AsfProbe.h"
#include "platform/encoder/CoWMEncoder.h"
#include "platform/encoder/CoarsestPictureCost.h"
#include "platform/encoder/EncoderDocuments.h"
#include "platform/encoder/TestPushServer.h"
#include "support/WaitFor.h"
#include "support/media/TestMediaFiles.h"

namespace vc::platform {
namespace {

using test::TestPushServer;
using test::WaitFor;

struct Profile {
  int index;
  const char* name;
  double videoKbps;
  EncodingProfile encoding;  // what the pictures are encoded at
  double keySeconds;         // the longest distance between key pictures
};
const Profile kProfiles[] = {
    {0, "109", 86, {240, 180, {15, 1}, 100000000, 86000, 5000, 16000, 16000, 2}, 10},
    {1, "148", 121, {320, 240, {15, 1}, 100000000, 121000, 5000, 20000, 16000, 2}, 10},
    {2, "282", 241, {320, 240, {30000, 1001}, 80000000, 241000, 5000, 32000, 32000, 2}, 8},
};

// What the two files of the list show.
struct Content {
  const char* name;
  test::ClipPicture first;
  test::ClipPicture second;
  bool moving;  // the pictures move on smoothly in both files; else the second is noise
};
using Picture = test::ClipPicture;
const Content kContents[] = {{"bars", Picture::ScrollingBars, Picture::ScrollingBars, true},
                             {"ball", Picture::Ball, Picture::Ball, true},
                             {"noise", Picture::Noise, Picture::Noise, false}};
const Content kBallThenNoise{"ballThenNoise", Picture::Ball, Picture::Noise, false};

void PrintTo(const Profile& profile, std::ostream* out) { *out << profile.name; }
void PrintTo(const Content& content, std::ostream* out) { *out << content.name; }

// Operators' files: Motion JPEG at 25 pictures a second, 48 kHz stereo PCM,
// in Matroska, two to a list.
constexpr double kFileSeconds = 7;
constexpr int kStreamMs = 14000;
constexpr double kWindowSeconds = 5;
// The longest a moving picture may stand still.
constexpr double kLongestMovingGap = 0.5;
// Where one picture at the coarsest quantizer takes more than a picture's
// share of the rate, the pictures may lie this many times its cost apart.
constexpr double kCoarsestGapShare = 1.6;

// The longest distance between key pictures, the end of the stream included.
double LongestKeyDistance(const test::AsfFacts& facts) {
  std::vector<double> keys;
  for (std::size_t i = 0; i < facts.videoTimes.size(); ++i)
    if (facts.videoKeys[i]) keys.push_back(facts.videoTimes[i]);
  if (keys.empty()) return facts.seconds;
  keys.push_back(*std::max_element(facts.videoTimes.begin(), facts.videoTimes.end()));
  return test::LongestGap(keys);
}

class EncoderPacingTest : public ::testing::TestWithParam<std::tuple<Profile, Content>> {
 protected:
  std::string dir() const { return folder_.path().toStdString(); }

  std::vector<std::string> writeFiles(const Content& content) {
    std::vector<std::string> files;
    for (Picture picture : {content.first, content.second}) {
      files.push_back(dir() + "/clip" + std::to_string(files.size()) + ".mkv");
      test::TestClip clip{kFileSeconds, picture, 320, 240, 25, 1, 48000, 2};
      EXPECT_TRUE(test::WriteTestClip(QString::fromStdString(files.back()), clip));
    }
    return files;
  }

  test::AsfFacts stream(const Profile& profile, const std::vector<std::string>& files) {
    TestPushServer server;
    std::string path = test::WriteFile(
        dir(), "user.xml", test::FileDocument(profile.index, files, {"127.0.0.1", "radio", std::to_string(server.port())}));
    auto encoder = CoWMEncoder::Create();
    encoder->Load(QString::fromStdString(path));
    encoder->Start();
    EXPECT_TRUE(WaitFor([&] { return encoder->RunState() == kEncoderRunning; }));
    test::RunEventLoopFor(kStreamMs);
    EXPECT_EQ(encoder->RunState(), kEncoderRunning) << encoder->ErrorDescription().toStdString();
    encoder->Stop();
    EXPECT_TRUE(WaitFor([&] { return encoder->RunState() == kEncoderStopped; }));
    EXPECT_TRUE(WaitFor([&] { return server.received().endOfStream; }));
    EXPECT_EQ(server.received().protocolError, "");

    TestPushServer::Bytes file = server.asfFile();
    std::string received = dir() + "/received.asf";
    std::ofstream(received, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    return test::ProbeAsf(received);
  }

  QTemporaryDir folder_;
};

TEST_P(EncoderPacingTest, KeepsEveryWindowWithinTheRateAndLeavesPicturesOutEvenly) {
  auto [profile, content] = GetParam();
  std::vector<std::string> files = writeFiles(content);
  test::AsfFacts facts = stream(profile, files);
  ASSERT_EQ(facts.error, "");
  ASSERT_GT(facts.videoTimes.size(), 1u);
  double framesPerSecond = static_cast<double>(profile.encoding.frameRate.numerator) /
                           profile.encoding.frameRate.denominator;

  // Every window that starts on a picture of the profile's grid, from the first picture on.
  std::vector<double> rates = test::VideoKbpsPerWindow(facts, 0, kWindowSeconds, 1 / framesPerSecond);
  ASSERT_GE(rates.size(), static_cast<std::size_t>(3 * framesPerSecond)) << "too short: " << facts.seconds << " s";
  double mostKbps = *std::max_element(rates.begin(), rates.end());
  double longestGap = test::LongestGap(facts.videoTimes);
  double offered = facts.seconds * framesPerSecond + 1;
  double leftOut = 1 - static_cast<double>(facts.videoTimes.size()) / offered;
  RecordProperty("first_window_kbps", std::to_string(rates.front()));
  RecordProperty("most_window_kbps", std::to_string(mostKbps));
  RecordProperty("longest_gap_ms", std::to_string(std::lround(longestGap * 1000)));
  RecordProperty("left_out_percent", std::to_string(std::lround(leftOut * 100)));
  std::cout << "profile " << profile.name << " " << content.name << ": first window " << rates.front()
            << " kbit/s, most " << mostKbps << " kbit/s (" << mostKbps / profile.videoKbps
            << " of the rate), longest gap " << std::lround(longestGap * 1000) << " ms, " << std::lround(leftOut * 100)
            << " % of the pictures left out\n";

  EXPECT_LE(mostKbps, profile.videoKbps * 1.1);
  if (content.moving) {
    EXPECT_LE(longestGap, kLongestMovingGap);
  } else {
    double coarsest = test::CoarsestPictureBits(test::FileSource(files.back()), profile.encoding);
    double allowed = kCoarsestGapShare * coarsest / (profile.videoKbps * 1000);
    RecordProperty("coarsest_picture_kbit", std::to_string(coarsest / 1000));
    std::cout << "  one picture at the coarsest quantizer: " << coarsest / 1000 << " kbit, gap allowed "
              << std::lround(allowed * 1000) << " ms\n";
    EXPECT_LE(longestGap, allowed);
  }
  // Left-out pictures do not stretch the distance between key pictures.
  EXPECT_LE(LongestKeyDistance(facts), profile.keySeconds + 0.5 / framesPerSecond);
  // Every picture sent decodes.
  EXPECT_EQ(facts.decodedFrames, static_cast<int>(facts.videoTimes.size()));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Profile, Content>>& info) {
  return std::string("Profile") + std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(ThreeProfilesThreeContents, EncoderPacingTest,
                         ::testing::Combine(::testing::ValuesIn(kProfiles), ::testing::ValuesIn(kContents)), CaseName);
// A change of content within the list, from next to nothing to far beyond the rate.
INSTANTIATE_TEST_SUITE_P(ChangeOfContent, EncoderPacingTest,
                         ::testing::Combine(::testing::Values(kProfiles[1]), ::testing::Values(kBallThenNoise)),
                         CaseName);

}  // namespace
}  // namespace vc::platform
