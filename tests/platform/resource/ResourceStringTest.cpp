/*
 * Tests LoadResString and LoadStringA against the program's built-in string table, which answers
 * without a language module, and tests the replaceable loader hook.
 */
#include <gtest/gtest.h>

#include "platform/resource/ProgramStrings.h"
#include "platform/resource/ResourceString.h"

using namespace vc::platform;

TEST(ResourceString, ProgramTableAnswersWithoutALanguage) {
  EXPECT_EQ(LoadResString(&SIniFileWriteError), "Unable to write to %s");
}

TEST(ResourceString, IdentifierFromAddressIsTheTextThere) {
  static const char text[] = "literal text";
  const ResStringRec rec{&HInstance, reinterpret_cast<std::uintptr_t>(text)};
  EXPECT_EQ(LoadResString(&rec), "literal text");
}

TEST(ResourceString, MissingIdentifierIsEmpty) {
  const ResStringRec rec{&HInstance, 12345};
  EXPECT_EQ(LoadResString(&rec), "");
}

TEST(ResourceString, StringTableCutsToTheBuffer) {
  // The length counts the terminator: 7 gives the six characters "Unable", and 1 leaves room only
  // for the terminator.
  EXPECT_EQ(LoadStringA(HInstance, SIniFileWriteError.Identifier, 7), "Unable");
  EXPECT_EQ(LoadStringA(HInstance, SIniFileWriteError.Identifier, 1), "");
}

TEST(ResourceString, SettingALoaderGivesThePreviousBack) {
  static constexpr auto fixed = [](const ResStringRec*, vc::AnsiString& text) { text = "fixed"; };
  EXPECT_EQ(SetResStringLoader(fixed), &PlatformLoadResString);
  EXPECT_EQ(LoadResString(&SIniFileWriteError), "fixed");
  // Passing nullptr puts back the platform loader, as the next line shows; the unary plus turns
  // the captureless lambda into the function pointer that was stored.
  EXPECT_EQ(SetResStringLoader(nullptr), +fixed);
  EXPECT_EQ(LoadResString(&SIniFileWriteError), "Unable to write to %s");
}
