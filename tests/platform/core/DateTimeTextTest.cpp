/*
 * Tests DateTimeToStr: the date and the time are joined by a blank under the formats in
 * FormatSettings, and the time is left out only when it is exactly midnight.
 */
#include "platform/core/DateTimeText.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class DateTimeTextTest : public ::testing::Test {
 protected:
  // FormatSettings is shared state, so it is saved here and put back in TearDown for the tests
  // that follow.
  void SetUp() override {
    saved_ = FormatSettings();
    FormatSettings() = {QStringLiteral("dd/MM/yyyy"), QStringLiteral("HH:mm:ss")};
  }
  void TearDown() override { FormatSettings() = saved_; }

 private:
  DateTimeFormats saved_;
};

TEST_F(DateTimeTextTest, GivesTheDateABlankAndTheTimeButOnlyTheDateAtMidnight) {
  const QDate day(2026, 3, 7);
  EXPECT_EQ(DateTimeToStr(QDateTime(day, QTime(14, 5, 9))), QStringLiteral("07/03/2026 14:05:09"));
  EXPECT_EQ(DateTimeToStr(QDateTime(day, QTime(0, 0))), QStringLiteral("07/03/2026"));
  // One millisecond after midnight still counts as a time, though the format shows only whole
  // seconds.
  EXPECT_EQ(DateTimeToStr(QDateTime(day, QTime(0, 0, 0, 1))), QStringLiteral("07/03/2026 00:00:00"));
}

TEST_F(DateTimeTextTest, FollowsTheFormatsInForce) {
  FormatSettings().ShortDateFormat = QStringLiteral("yyyy-MM-dd");
  EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 3, 7), QTime(9, 1, 2))), QStringLiteral("2026-03-07 09:01:02"));
}

// A plain TEST, so it sees the system formats that the fixture would replace.
TEST(DateTimeFormatsTest, SystemLongTimeFormatCarriesNoTimeZone) {
  EXPECT_FALSE(FormatSettings().LongTimeFormat.contains(QLatin1Char('t')));
  EXPECT_FALSE(FormatSettings().LongTimeFormat.isEmpty());
}

}  // namespace
}  // namespace vc
