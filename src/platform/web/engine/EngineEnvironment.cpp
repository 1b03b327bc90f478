#include "platform/web/engine/EngineEnvironment.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <sys/statvfs.h>
#include <unistd.h>

// Qt's own setter of the context that every OpenGL context shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace vc::platform::web_engine {
namespace {

// Below this the engine's shared memory files run out of room.
constexpr unsigned long long kSmallSharedMemory = 512ull * 1024 * 1024;

void addChromiumFlag(const QByteArray& flag) {
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (flags.contains(flag)) return;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? flag : flags + ' ' + flag);
}

bool sharedMemoryIsSmall() {
  struct statvfs shm {};
  if (statvfs("/dev/shm", &shm) != 0) return true;
  return static_cast<unsigned long long>(shm.f_blocks) * shm.f_frsize < kSmallSharedMemory;
}

// The account page is a small static document: drawing it in software keeps
// an OpenGL driver (tens of MiB, software GL's compiler among them) out of
// the console's process, which draws everything else without OpenGL. The
// engine probes OpenGL through the windowing system unless told it has none,
// and expects a shared context to exist: one never created means no OpenGL,
// and it composites without a GPU.
void drawInSoftware() {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  if (QOpenGLContext::globalShareContext() == nullptr)
    qt_gl_set_global_share_context(new QOpenGLContext(QCoreApplication::instance()));
}

}  // namespace

void PrepareEngineEnvironment() {
  // The engine's sandbox refuses to run as root; as any other user it stays on.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (sharedMemoryIsSmall()) addChromiumFlag("--disable-dev-shm-usage");
  drawInSoftware();
}

}  // namespace vc::platform::web_engine
