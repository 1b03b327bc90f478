#include "platform/web/WebEngineModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

namespace vc::platform {
namespace {

constexpr char kModuleFileName[] = "vistacast-web.so";

// Beside the executable when installed; in the build tree otherwise.
QString modulePath() {
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kModuleFileName);
  if (QFileInfo::exists(beside)) return beside;
  return QStringLiteral(VC_WEB_ENGINE_BUILD_MODULE);
}

CreateWebEnginePageFunction loadModule() {
  // Kept loaded for the rest of the process: the engine cannot be unloaded.
  static QLibrary* const library = new QLibrary(modulePath());
  auto create = reinterpret_cast<CreateWebEnginePageFunction>(library->resolve(kCreateWebEnginePageSymbol));
  if (create == nullptr) qWarning().noquote() << "web engine unavailable:" << library->errorString();
  return create;
}

}  // namespace

WebEnginePage* CreateWebEnginePage(QWidget* parent, WebEngineHost* host) {
  static const CreateWebEnginePageFunction create = loadModule();
  return create != nullptr ? create(parent, host) : nullptr;
}

}  // namespace vc::platform
