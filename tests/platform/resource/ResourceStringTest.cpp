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
