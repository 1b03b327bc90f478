/*
 * Tests the code page 1252 conversion: mapped characters become their single byte, U+0081, U+008D,
 * U+008F, U+0090 and U+009D keep their values, and any other character, a surrogate pair included,
 * becomes one '?'.
 */
#include "platform/core/CodePage1252.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

struct Case {
  const char16_t* text;
  AnsiString bytes;
};

TEST(CodePage1252, WritesEachCharacterAsItsByteAndQuestionMarksTheRest) {
  const Case cases[] = {
      {u"Descrição", "Descri\xE7\xE3o"},
      {u"€ ‚ ƒ „ … Ÿ", "\x80 \x82 \x83 \x84 \x85 \x9F"},
      {u"\u00A0\u00FF", "\xA0\xFF"},
      {u"→ Ā 中", "? ? ?"},
      {u"a\U0001F600b", "a?b"},  // one '?' for the pair, not two
      {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
      {u"\u0080", "?"},  // a control character that the euro's byte does not hold
  };
  for (const Case& c : cases) {
    const UnicodeString text = QString::fromUtf16(c.text);
    EXPECT_EQ(ToCodePage1252(text), c.bytes) << text.toStdString();
  }
}

TEST(CodePage1252, ReadsEveryByteBackToTheCharacterItWasWrittenFrom) {
  AnsiString everyByte;
  // Starts at 1, so the zero byte is left out of the round trip.
  for (int value = 1; value < 256; ++value) everyByte += static_cast<char>(value);
  EXPECT_EQ(ToCodePage1252(FromCodePage1252(everyByte)), everyByte);
  EXPECT_EQ(FromCodePage1252("\x80\x99"), QStringLiteral("€™"));
}

}  // namespace
}  // namespace vc
