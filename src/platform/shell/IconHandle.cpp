#include "platform/shell/IconHandle.h"

#include <QDir>
#include <QGuiApplication>

#include "platform/resource/PngPicture.h"

namespace vc::platform {

// An icon resource is a folder of the program's resources holding one
// picture a size: ":/icons/<name>/16.png", "24.png", "32.png".
HICON LoadIconA(ModuleHandle module, const char* name) {
  if (module != HInstance || name == nullptr) return HICON();
  const QDir folder(QStringLiteral(":/icons/") + QString::fromLatin1(name));
  QIcon icon;
  for (const QString& file : folder.entryList({QStringLiteral("*.png")}, QDir::Files))
    icon.addPixmap(ReadPngPixmap(folder.filePath(file)));
  return HICON(icon);
}

HICON ApplicationIcon() { return HICON(QGuiApplication::windowIcon()); }

void SetApplicationIcon(const HICON& icon) { QGuiApplication::setWindowIcon(icon.Icon()); }

}  // namespace vc::platform
