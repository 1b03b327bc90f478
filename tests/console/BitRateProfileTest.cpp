/*
 * Checks the conversion between kbps text and profile index. "109", "148" and "282" give profiles
 * 0 to 2, leading spaces are accepted, and anything else gives 0. A profile beyond the table
 * leaves the text unchanged.
 */
#include <gtest/gtest.h>

#include "console/BitRateProfile.h"

using namespace vc::console;

TEST(BitRateProfile, KbpsTextGivesProfile) {
  const struct { const char* text; std::uint8_t profile; } cases[] = {
      {"109", 0}, {"148", 1}, {"282", 2}, {"150", 0}, {"", 0}, {"abc", 0}, {"148x", 0}, {"  282", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(KbpsToProfile(QString::fromUtf8(c.text)), c.profile) << c.text;
}

TEST(BitRateProfile, ProfileGivesKbpsTextAndUnknownLeavesIt) {
  QString text = QStringLiteral("keep");
  ProfileToKbps(3, text);
  EXPECT_EQ(text, QStringLiteral("keep"));
  const char* expected[] = {"109", "148", "282"};
  for (std::uint8_t p = 0; p < kProfileCount; ++p) {
    ProfileToKbps(p, text);
    EXPECT_EQ(text, QString::fromUtf8(expected[p]));
  }
}
