/*
 * Tests vc::ToAnsi and vc::FromAnsi: code page 1252 characters become their single bytes, U+0081,
 * U+008D and U+009D keep their own values, other characters become '?', and all 256 bytes read and
 * write back as they were.
 */
#include <gtest/gtest.h>

#include "platform/core/AnsiCodePage.h"

TEST(AnsiCodePage, WritesCodePage1252AndQuestionMarksForTheRest) {
  const struct { const char16_t* text; const char* bytes; } cases[] = {
      {u"abc &<>", "abc &<>"},
      {u"Ação é ÿ", "A\xE7\xE3o \xE9 \xFF"},
      {u"€ „ ™ Ÿ", "\x80 \x84 \x99 \x9F"},
      {u"\u0081\u008D\u009D", "\x81\x8D\x9D"},  // unassigned bytes keep their C1 characters
      {u"\u0080 中 Ω", "? ? ?"},
  };
  for (const auto& c : cases) EXPECT_EQ(vc::ToAnsi(QString::fromUtf16(c.text)), c.bytes) << c.bytes;
}

TEST(AnsiCodePage, EveryByteReadsAndWritesBackAsItWas) {
  vc::AnsiString all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const vc::UnicodeString text = vc::FromAnsi(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(text.mid(0x80, 2), QString::fromUtf16(u"€\u0081"));
  EXPECT_EQ(text[0xE7], QChar(u'ç'));
  EXPECT_EQ(vc::ToAnsi(text), all);
}
