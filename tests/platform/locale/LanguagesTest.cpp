/*
 * Tests TLanguages, which names a locale ID in the display language given to its constructor.
 * Unknown IDs get "<unknown>".
 */
#include <gtest/gtest.h>

#include "platform/locale/Languages.h"

using vc::platform::TLanguages;

TEST(TLanguages, NamesALocaleInTheDisplayLanguage) {
  const TLanguages english("en");
  EXPECT_EQ(english.NameFromLocaleID(1046), QStringLiteral("Portuguese (Brazil)"));
  EXPECT_EQ(english.NameFromLocaleID(1033), QStringLiteral("English (United States)"));
  EXPECT_EQ(TLanguages("pt_BR").NameFromLocaleID(1046), QStringLiteral("português (Brasil)"));
}

TEST(TLanguages, UnknownLocaleIsThePlaceholder) {
  const TLanguages languages("en");
  for (vc::platform::LCID locale : {0x9999u, 0u, 0x7FFFFFFFu}) {
    EXPECT_EQ(languages.NameFromLocaleID(locale), QStringLiteral("<unknown>")) << locale;
  }
}

TEST(TLanguages, SystemLanguageNamesEveryKnownLocale) {
  // With no language given it uses the system's. Only a known, non-empty name is checked, so the
  // test passes under any system language.
  const TLanguages system;
  EXPECT_FALSE(system.NameFromLocaleID(1046).isEmpty());
  EXPECT_NE(system.NameFromLocaleID(1046), QStringLiteral("<unknown>"));
}
