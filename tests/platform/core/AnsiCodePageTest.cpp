#include <gtest/gtest.h>

#include "platform/core/AnsiCodePage.h"

using namespace vc;

TEST(AnsiCodePage, EveryByteReadsAndWritesBackAsItWas) {
  AnsiString all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const UnicodeString text = AnsiToUnicode(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(UnicodeToAnsi(text), all);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0x81], QChar(0x81));
  EXPECT_EQ(text[0xE7], QChar(0xE7));
}

TEST(AnsiCodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("a\u4e2d\U0001F600\u0080b")), "a???b");
}
