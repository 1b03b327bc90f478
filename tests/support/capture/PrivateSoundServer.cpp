/*
 * Starts a PulseAudio daemon whose home and runtime folders are a temporary folder. It loads one
 * null sink, any extra named null sinks and any card sources remapped from the first sink's
 * monitor, then waits for the daemon's socket to appear. Only once the socket exists does it point
 * this process's PULSE_SERVER at it. The constructor never throws: a failed start leaves Running()
 * false and PULSE_SERVER as it was. The destructor puts PULSE_SERVER back before stopping the
 * daemon.
 */
#include "support/capture/PrivateSoundServer.h"

#include <QFileInfo>
#include <QThread>
#include <chrono>

#include "support/TimeScale.h"

namespace vc::test {
namespace {
// The longest wait for the socket, before Scaled adjusts it.
constexpr auto kStartDeadline = std::chrono::seconds(15);
}

// PULSE_SERVER is read before anything changes it; qgetenv gives a null array when the variable is
// unset, and the destructor uses that to choose between unsetting and restoring.
PrivateSoundServer::PrivateSoundServer(const QStringList& moreSinks, const std::vector<CardSource>& cardSources)
    : previousServer_(qgetenv("PULSE_SERVER")) {
  const QString socket = folder_.filePath(QStringLiteral("native"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), folder_.path());
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
  // The daemon must not inherit a PULSE_SERVER that points at another server.
  environment.remove(QStringLiteral("PULSE_SERVER"));
  server_.setProcessEnvironment(environment);
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QStringList arguments{QStringLiteral("-n"),           QStringLiteral("--daemonize=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                        QStringLiteral("--log-level=error"),   QStringLiteral("-L"),
                        QStringLiteral("module-null-sink")};
  // Extra sinks are named sink1, sink2 and so on in order; for example {"Desk", "Hall"} gives
  // sink1 described "Desk" and sink2 described "Hall".
  for (int i = 0; i < moreSinks.size(); ++i)
    arguments << QStringLiteral("-L")
              << QStringLiteral("module-null-sink sink_name=sink%1 sink_properties=device.description=%2")
                     .arg(i + 1)
                     .arg(moreSinks[i]);
  // Every card source remaps null.monitor, so each card carries the first sink's sound.
  for (const CardSource& card : cardSources)
    arguments << QStringLiteral("-L")
              << QStringLiteral("module-remap-source master=null.monitor source_name=%1 source_properties='"
                                "device.description=\"%2\" device.class=sound device.api=alsa sysfs.path=%3 "
                                "device.bus_path=%4 device.bus=%5'")
                     .arg(card.name, card.description, card.sysfsPath, card.busPath, card.bus);
  arguments << QStringLiteral("-L")
            << QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket);
  server_.start(QStringLiteral("pulseaudio"), arguments);
  // If the process never starts, running_ stays false and PULSE_SERVER is untouched.
  if (!server_.waitForStarted()) return;
  const auto deadline = std::chrono::steady_clock::now() + Scaled(kStartDeadline);
  // Polls every 20 ms until the socket exists, the daemon exits, or the deadline passes.
  while (!QFileInfo::exists(socket) && server_.state() == QProcess::Running &&
         std::chrono::steady_clock::now() < deadline)
    QThread::msleep(20);
  running_ = QFileInfo::exists(socket) && server_.state() == QProcess::Running;
  // Set only on success, to "unix:" followed by the socket path inside the temporary folder.
  if (running_) qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
}

PrivateSoundServer::~PrivateSoundServer() {
  if (previousServer_.isNull())
    qunsetenv("PULSE_SERVER");
  else
    qputenv("PULSE_SERVER", previousServer_);
  server_.terminate();
  // Asks politely first, gives it 5 s, then kills; the last wait reaps the killed process.
  if (!server_.waitForFinished(5000)) server_.kill();
  server_.waitForFinished();
}

}  // namespace vc::test
