#include "console/EncoderConfigFile.h"

#include "platform/core/ProgramFolder.h"

namespace vc::console {
namespace {

bool NamesAFileInTheFolder(const UnicodeString& userName) {
  return !userName.isEmpty() && !userName.startsWith(QLatin1Char('.')) && !userName.contains(QLatin1Char('/')) &&
         !userName.contains(QLatin1Char('\\')) && !userName.contains(QLatin1String("..")) &&
         !userName.contains(QChar(0));
}

}  // namespace

UnicodeString EncoderConfigFilePath(const UnicodeString& userName) {
  if (!NamesAFileInTheFolder(userName))
    throw EEncoderConfigName(
        QStringLiteral("O usuário \"%1\" não pode dar nome ao arquivo de configuração da transmissão: "
                       "informe um usuário sem \"/\", \"\\\" ou \"..\" e que não comece com \".\".")
            .arg(userName));
  return ProgramFolder() + userName + QStringLiteral(".xml");
}

}  // namespace vc::console
