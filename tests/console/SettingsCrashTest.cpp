#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <random>

#include "console/BitRateProfile.h"
#include "console/SaveLoopVersions.h"
#include "console/SettingsFieldsPrinter.h"
#include "console/SettingsStore.h"
#include "support/TempFolder.h"

using namespace vc::console;

namespace {
constexpr int kKills = 1000;

QByteArray fileBytes() {
  QFile file(SettingsFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// The next line the process writes, without its line end.
QByteArray readLine(QProcess& process) {
  while (!process.canReadLine())
    if (!process.waitForReadyRead(10000)) return "<nothing>";
  return process.readLine().trimmed();
}

// Files a save was writing when it was killed.
int unfinishedFiles(const QString& folder) {
  return static_cast<int>(QDir(folder).entryList({"Vistacast.ini?*"}, QDir::Files | QDir::Hidden).size());
}
}  // namespace

// A process saving in a loop is killed at random moments; after every kill
// the settings file holds one whole version, old or new, and the next save
// removes the file that the killed one was writing.
TEST(SettingsCrash, AKilledSaveLeavesTheOldOrTheNewFile) {
  vc::test::TempProgramFolder folder;
  TSettingsFields fields;
  vc::test::FileListTable files;
  SettingsStore store(fields, *files.cds, *files.field);
  QByteArray versions[2];
  TSettingsFields versionFields[2];
  QStringList versionRows[2];
  for (int v = 0; v < 2; ++v) {
    vc::test::ApplySaveLoopVersion(v, fields, files);
    store.SaveSettings();
    versions[v] = fileBytes();
    versionFields[v] = fields;
    versionFields[v].FSettingsLoaded = true;
    versionFields[v].FProfile = KbpsToProfile(fields.sKbps);
    versionRows[v] = files.Rows();
  }

  QProcess saver;
  saver.start(QStringLiteral(VC_SAVE_LOOP), {folder.path()});
  ASSERT_TRUE(saver.waitForStarted(10000));
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  int unfinishedSaves = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    saver.write("save\n");
    const QByteArray saving = readLine(saver);
    ASSERT_TRUE(saving.startsWith("saving ")) << "kill " << kill << ": " << saving.constData();
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(static_cast<pid_t>(saving.mid(7).trimmed().toInt()), SIGKILL);
    ASSERT_EQ(readLine(saver), "ended " + QByteArray::number(SIGKILL)) << "kill " << kill;

    const QByteArray bytes = fileBytes();
    const int v = bytes == versions[0] ? 0 : bytes == versions[1] ? 1 : -1;
    ASSERT_NE(v, -1) << "kill " << kill << " left " << bytes.size() << " bytes:\n"
                     << bytes.left(400).constData();
    fields = TSettingsFields{};
    store.LoadSettings();
    ASSERT_EQ(fields, versionFields[v]) << "kill " << kill;
    ASSERT_EQ(files.Rows(), versionRows[v]) << "kill " << kill;
    // Each save removes what the killed one before it left: one file at most is left over.
    const int left = unfinishedFiles(folder.path());
    ASSERT_LE(left, 1) << "kill " << kill;
    unfinishedSaves += left;
  }
  store.SaveSettings();
  EXPECT_EQ(unfinishedFiles(folder.path()), 0);
  RecordProperty("kills", kKills);
  RecordProperty("killedWhileWriting", unfinishedSaves);
  std::printf("%d kills, %d of them while a new file was being written; every file loaded whole\n", kKills,
              unfinishedSaves);
}
