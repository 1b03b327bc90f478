/*
 * Checks conversion between code-page bytes and QString, both ways, for numbered code pages and
 * CP_ACP.
 */
#include <gtest/gtest.h>

#include "platform/codepage/CodePage.h"

using namespace vc::platform;

TEST(MultiByteToWideChar, ReadsSingleAndDoubleByteCodePages) {
  EXPECT_EQ(MultiByteToWideChar(1251, "\xc6\xf3\xea ?"), QStringLiteral("Жук ?"));
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, "\xe7\xe3o"), QStringLiteral("ção"));
  EXPECT_EQ(MultiByteToWideChar(932, "\x93\xfa\x96{"), QStringLiteral("日本"));
  // A final byte that starts a two-byte character, with nothing after it, becomes one U+FFFD.
  EXPECT_EQ(MultiByteToWideChar(932, "a\x93"), QStringLiteral("a\uFFFD"));
  EXPECT_EQ(MultiByteToWideChar(1252, ""), QString());
}

// The length must be kept, so each character the code page cannot hold comes back as exactly one
// '?'.
TEST(MultiByteToWideChar, GivesBackWhatTheCodePageHolds) {
  for (int codePage : {1250, 1251, 1252, 1253, 874, 936}) {
    const QString text = QStringLiteral("Ação Жук ΑΒΓ ไทย 中文");
    const QString back = MultiByteToWideChar(codePage, WideCharToMultiByte(codePage, text));
    ASSERT_EQ(back.size(), text.size()) << codePage;
    for (qsizetype i = 0; i < text.size(); ++i) {
      EXPECT_TRUE(back[i] == text[i] || back[i] == QLatin1Char('?')) << codePage << " at " << i;
    }
  }
}
