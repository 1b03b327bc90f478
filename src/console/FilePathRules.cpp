#include "console/FilePathRules.h"

#include <QFileInfo>
#include <algorithm>

namespace vc::console {

bool IsBlankPath(const UnicodeString& path) {
  return std::all_of(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() <= 32; });
}

bool NamesExistingFile(const UnicodeString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

UnicodeString FolderPart(const UnicodeString& path) {
  // A path written on the other platform keeps its separators working.
  const qsizetype last = std::max(
      {path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':'))});
  return path.left(last + 1);
}

}  // namespace vc::console
