/*
 * Turns a user name into its encoder configuration file path in the program folder, refusing names
 * that could leave that folder.
 */
#include "console/EncoderConfigFile.h"

#include "platform/core/ProgramFolder.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::console {
namespace {

bool NamesAFileInTheFolder(const UnicodeString& userName) {
  // Also refuses a NUL character and any ".." anywhere in the name, so "a..b" fails as well as
  // "../a".
  return !userName.isEmpty() && !userName.startsWith(QLatin1Char('.')) && !userName.contains(QLatin1Char('/')) &&
         !userName.contains(QLatin1Char('\\')) && !userName.contains(QLatin1String("..")) &&
         !userName.contains(QChar(0));
}

}  // namespace

UnicodeString EncoderConfigFilePath(const UnicodeString& userName) {
  if (!NamesAFileInTheFolder(userName))
    throw EEncoderConfigName(platform::ResourceText(&platform::SEncoderConfigName, {userName}));
  return ProgramFolder() + userName + QStringLiteral(".xml");
}

}  // namespace vc::console
