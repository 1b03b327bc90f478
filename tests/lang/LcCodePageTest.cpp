#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>

#include "lang/LcCodePage.h"

using namespace vc;
using namespace vc::lang;

namespace {

struct ConversionCase {
  const char16_t* wide;
  int codePage;
  AnsiString expected;
};

// Names each case by its code page and text (as UTF-16 units), so that the
// cases' names stay the same from one build to the next.
void PrintTo(const ConversionCase& c, std::ostream* out) {
  *out << "cp" << c.codePage << "_";
  for (const char16_t* unit = c.wide; *unit != 0; ++unit)
    *out << std::hex << std::setw(4) << std::setfill('0') << static_cast<unsigned>(*unit) << std::dec;
}

class LcWideToAnsiTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(LcWideToAnsiTest, Converts) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(LcWideToAnsi(QString::fromUtf16(c.wide), c.codePage), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, LcWideToAnsiTest,
    ::testing::Values(ConversionCase{u"", 1251, ""},
                      ConversionCase{u"Ação", 1252, "A\xe7\xe3o"},
                      ConversionCase{u"Жук", 1251, "\xc6\xf3\xea"},
                      // What the code page lacks becomes '?', one byte per code unit.
                      ConversionCase{u"Жa€", 1252, "?a\x80"},
                      ConversionCase{u"Ação", 1251, "A??o"},
                      ConversionCase{u"x\U0001F600y", 1252, "x??y"},
                      // 0 and a code page nobody knows are the system's (1252).
                      ConversionCase{u"ção", 0, "\xe7\xe3o"},
                      ConversionCase{u"ção", 99999, "\xe7\xe3o"},
                      // A double-byte code page keeps both bytes of a character.
                      ConversionCase{u"日本", 932, "\x93\xfa\x96{"}));

TEST(LcCodePageOfLocale, TakesTheLocalesAnsiCodePage) {
  const std::pair<platform::LCID, int> cases[] = {
      {1046, 1252}, {1033, 1252}, {1049, 1251}, {1032, 1253}, {1055, 1254}, {1037, 1255}, {1025, 1256},
      {1061, 1257}, {1066, 1258}, {1054, 874},  {1041, 932},  {2052, 936},  {1042, 949},  {1028, 950},
      {1045, 1250}, {0x10407, 1252},  // German with phone-book sort
      {0x0439, 0},                    // Hindi has no ANSI code page
      {0x9999, 0},                    // unknown
  };
  for (const auto& [locale, codePage] : cases) EXPECT_EQ(LcCodePageOfLocale(locale), codePage) << locale;
}

}  // namespace
