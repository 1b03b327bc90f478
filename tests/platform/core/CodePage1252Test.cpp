#include <gtest/gtest.h>

#include "platform/core/CodePage1252.h"

using namespace vc;

TEST(CodePage1252, ConvertsBothWaysIncludingTheHighControlRange) {
  const AnsiString bytes{"\x80 \x93x\x94 \xE9\xE7\xE3 \x9F"};
  const UnicodeString text = QStringLiteral("€ “x” éçã Ÿ");
  EXPECT_EQ(FromCodePage1252(bytes), text);
  EXPECT_EQ(ToCodePage1252(text), bytes);
}

TEST(CodePage1252, UnrepresentableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(ToCodePage1252(QStringLiteral("Ж€")), AnsiString("?\x80"));
}
