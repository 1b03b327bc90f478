#include "platform/web/engine/EngineEnvironment.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <sys/statvfs.h>
#include <unistd.h>

// Qt's own setter of the context that every OpenGL context shares with; the
// application creates it at start only when asked to, which the program
// leaves out so that its first window does not wait for it.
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

void createSharedContext() {
  if (QOpenGLContext::globalShareContext() != nullptr) return;
  auto* context = new QOpenGLContext(QCoreApplication::instance());
  context->create();
  qt_gl_set_global_share_context(context);
}

}  // namespace

void PrepareEngineEnvironment() {
  // The engine's sandbox refuses to run as root; as any other user it stays on.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (sharedMemoryIsSmall()) addChromiumFlag("--disable-dev-shm-usage");
  createSharedContext();
}

}  // namespace vc::platform::web_engine
