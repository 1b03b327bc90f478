/*
 * Tests vc::StrToIntDef: signs, leading blanks and 0x or $ hex are read, 0xFFFFFFFF wraps to -1,
 * and trailing blanks, stray characters, empty text and out-of-range values give the default.
 */
#include <gtest/gtest.h>

#include "platform/core/IntegerText.h"

TEST(IntegerText, ReadsLikeTheClassLibrary) {
  constexpr std::int32_t kBad = 7777;
  const struct { const char* text; std::int32_t value; } cases[] = {
      {"0", 0}, {"-17", -17}, {"+5", 5}, {"  42", 42}, {"42 ", kBad}, {"", kBad}, {"-", kBad},
      {"0x1F", 31}, {"0X1f", 31}, {"$10", 16}, {"0x", kBad}, {"12a", kBad},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", kBad},
      {"0xFFFFFFFF", -1}, {"0x100000000", kBad}, {"99999999999999999999", kBad},
  };
  for (const auto& c : cases) EXPECT_EQ(vc::StrToIntDef(QString::fromUtf8(c.text), kBad), c.value) << c.text;
}
