#pragma once
// A sound server of the test's own: PulseAudio with a null sink, whose
// monitor every client of this process sees as a real audio capture device.
// Its home and runtime folders are temporary, so nothing of the user's is
// touched; the process's PULSE_SERVER points at it while it lives.
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace vc::test {

class PrivateSoundServer {
 public:
  // The name the device monitor gives the null sink's monitor.
  static constexpr const char* kMonitorName = "Monitor of Null Output";

  // A capture source of a sound card, published as the server publishes a
  // card it found through udev: "sysfs.path" is the card's udev device path
  // (without "/sys"), "device.bus_path" udev's ID_PATH and "device.bus" its
  // bus. Its sound is that of the first null sink.
  struct CardSource {
    QString name;
    QString description;
    QString sysfsPath;
    QString busPath;
    QString bus;
  };

  // More null sinks may be asked for, each by the description its monitor's
  // name is made of ("Monitor of <description>"); they come after the first,
  // and the card sources after them.
  explicit PrivateSoundServer(const QStringList& moreSinks = {}, const std::vector<CardSource>& cardSources = {});
  ~PrivateSoundServer();
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  // Whether the server came up and takes clients.
  bool Running() const { return running_; }

 private:
  QTemporaryDir folder_;
  QProcess server_;
  QByteArray previousServer_;
  bool running_ = false;
};

}  // namespace vc::test
