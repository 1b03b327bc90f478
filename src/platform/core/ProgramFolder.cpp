/*
 * Gives the running executable's path, read through the Linux /proc/self/exe link, and its folder
 * with a trailing slash. A folder set through OverrideProgramFolder is kept in a function-local
 * static and returned instead.
 */
#include "platform/core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace vc {
namespace {
UnicodeString& overriddenFolder() {
  static UnicodeString folder;
  return folder;
}

UnicodeString withDelimiter(UnicodeString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}
}  // namespace

UnicodeString ProgramPath() {
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

UnicodeString ProgramFolder() {
  if (!overriddenFolder().isEmpty()) return overriddenFolder();
  return withDelimiter(QFileInfo(ProgramPath()).absolutePath());
}

void OverrideProgramFolder(const UnicodeString& folder) {
  overriddenFolder() = folder.isEmpty() ? UnicodeString() : withDelimiter(folder);
}

}  // namespace vc
