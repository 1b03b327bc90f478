// The pacer against a model of a codec whose pictures cost what the content
// asks at each quantizer, across contents from cheap to far beyond the rate
// and changes between them: every buffer window stays within the rate, from
// the first one on, pictures that cannot all go are left out evenly, and key
// pictures keep their distance.
#include "platform/encoder/PicturePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace vc::platform {
namespace {

const EncodingProfile kProfile{320, 240, {15, 1}, 100000000, 121000, 5000, 20000, 16000, 2};
constexpr double kFramesPerSecond = 15;
constexpr double kBitsPerFrame = 121000 / kFramesPerSecond;
constexpr std::int64_t kWindowFrames = 75;
constexpr std::int64_t kKeyFrames = 150;

// What a picture of a content costs at the coarsest quantizer, in pictures'
// shares of the rate; a key picture costs `keyShare` times a delta picture,
// and delta pictures alternate between `swing` above and below their cost.
struct Content {
  double coarsestShare;
  double keyShare;
  double swing;
};

struct Case {
  const char* name;
  std::vector<std::pair<Content, int>> scenes;  // content and its length in frames
};
void PrintTo(const Case& scene, std::ostream* out) { *out << scene.name; }

constexpr Content kBall{0.15, 3, 0.3};
constexpr Content kBars{1.6, 2, 0.4};
constexpr Content kNoise{18, 1, 0};

// A codec in which bits fall with the quantizer to the power 0.7.
double ModelBits(const Content& content, int quantizer, bool key, std::int64_t frame) {
  double coarsest = content.coarsestShare * kBitsPerFrame;
  double bits = coarsest * std::pow(31.0 / quantizer, 0.7);
  return key ? bits * content.keyShare : bits * (frame % 2 ? 1 + content.swing : 1 - content.swing);
}

struct Outcome {
  std::vector<std::int64_t> frames;
  std::vector<double> bits;
  std::vector<bool> keys;
};

Outcome Play(const Case& scenes) {
  PicturePacer pacer(kProfile);
  Outcome outcome;
  std::int64_t frame = 0;
  for (const auto& [content, length] : scenes.scenes) {
    for (std::int64_t end = frame + length; frame < end; ++frame) {
      std::optional<PicturePacer::Choice> choice = pacer.Choose(frame);
      while (choice) {
        double bits = ModelBits(content, choice->quantizer, choice->key, frame);
        PicturePacer::Verdict verdict = pacer.Judge(*choice, bits, choice->key);
        if (verdict == PicturePacer::Verdict::LeaveOut) break;
        if (verdict == PicturePacer::Verdict::Send) {
          outcome.frames.push_back(frame);
          outcome.bits.push_back(bits);
          outcome.keys.push_back(choice->key);
          break;
        }
      }
    }
  }
  return outcome;
}

class PicturePacerTest : public ::testing::TestWithParam<Case> {};

TEST_P(PicturePacerTest, KeepsEveryWindowWithinTheRateAndLeavesPicturesOutEvenly) {
  const Case& scenes = GetParam();
  Outcome outcome = Play(scenes);
  ASSERT_FALSE(outcome.frames.empty());

  for (std::int64_t start = 0; start + kWindowFrames <= outcome.frames.back(); ++start) {
    double bits = 0;
    for (std::size_t i = 0; i < outcome.frames.size(); ++i)
      if (outcome.frames[i] >= start && outcome.frames[i] < start + kWindowFrames) bits += outcome.bits[i];
    EXPECT_LE(bits, kBitsPerFrame * kWindowFrames * 1.1) << "window from frame " << start;
  }
  // A content whose coarsest picture costs more than its share is sent as
  // often as the rate allows, within 1.6 times a picture's cost; half a second
  // at most, where a picture fits into half a second of the rate.
  double costliest = 0;
  for (const auto& [content, length] : scenes.scenes) costliest = std::max(costliest, content.coarsestShare);
  double allowedGap = std::max(kFramesPerSecond / 2, 1.6 * costliest);
  std::int64_t lastKey = 0;
  for (std::size_t i = 1; i < outcome.frames.size(); ++i) {
    EXPECT_LE(outcome.frames[i] - outcome.frames[i - 1], allowedGap) << "before frame " << outcome.frames[i];
    if (!outcome.keys[i]) continue;
    EXPECT_LE(outcome.frames[i] - lastKey, kKeyFrames) << "key picture at frame " << outcome.frames[i];
    lastKey = outcome.frames[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, PicturePacerTest,
    ::testing::Values(Case{"ball", {{kBall, 400}}}, Case{"bars", {{kBars, 400}}}, Case{"noise", {{kNoise, 400}}},
                      Case{"ballThenNoiseThenBall", {{kBall, 100}, {kNoise, 100}, {kBall, 100}}},
                      Case{"barsThenNoiseThenBars", {{kBars, 100}, {kNoise, 100}, {kBars, 100}}},
                      Case{"noiseThenBall", {{kNoise, 100}, {kBall, 300}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vc::platform
