/*
 * Tests TIniFile on real files in a temporary folder. Each write reaches the disk at once and
 * leaves the file with mode 0600. A failed write raises EIniFileException with its message taken
 * from the resource string loader. Leftover ".saving-" files are removed only when they match the
 * pattern exactly and hold no lock. Links are followed to their target, and anything that is not a
 * readable regular file reads as no document.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/ini/IniDocument.h"
#include "platform/ini/TIniFile.h"
#include "platform/resource/ResourceString.h"
#include "support/TempFolder.h"

using vc::platform::EIniFileException;
using vc::platform::TIniFile;

namespace {
// Returns "<unreadable>" when the file will not open, so a missing file never equals expected
// content, not even an empty one.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// ASSERT_TRUE in a void helper returns only from the helper, and the test itself goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The stat result is not checked, so a failed call leaves info zeroed and the mode reads as 0. The
// mask keeps only the permission and special bits and drops the file type.
mode_t modeOf(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 07777;
}

// Gives the message of the EIniFileException from one write, after checking its class name. A
// write that succeeds gives "<no error>", and other exception types pass through.
QString messageOfWrite(TIniFile& ini) {
  try {
    ini.WriteString("Config", "sKbps", "148");
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.ClassName(), "EIniFileException");
    return e.Message();
  }
  return QStringLiteral("<no error>");
}

// Ignores which resource is asked for and returns a template in code page bytes. The test expects
// the path to replace %s and the bytes 0xE3 and 0xED to read as ã and í.
void translatedLoader(const vc::platform::ResStringRec*, vc::AnsiString& text) {
  text = "N\xE3o foi poss\xEDvel gravar %s";
}
}  // namespace

// Reading before the file exists gives the default. After the two writes the file holds both keys
// with CR LF, has mode 0600, and a fresh TIniFile finds IIDIOMA under config.
TEST(TIniFile, WritesEachKeyAtOnceIntoAFileOnlyItsOwnerReads) {
  vc::test::TempProgramFolder folder;
  const QString path = folder.file("a.ini");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Config", "sKbps", "none"), "none");
  ini.WriteString("Config", "sKbps", "109");
  ini.WriteInteger("Config", "iIdioma", -1);
  EXPECT_EQ(contents(path), "[Config]\r\nsKbps=109\r\niIdioma=-1\r\n");
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(TIniFile(path).ReadInteger("config", "IIDIOMA", 5), -1);
}

// The file starts with LF line ends and mode 0644. Rewriting it keeps the LF ends and the stored
// key spelling, sets mode 0600, and leaves no second file in the folder.
TEST(TIniFile, RewritingAFileLeavesItToItsOwnerAlone) {
  vc::test::TempProgramFolder folder;
  const QString path = folder.file("a.ini");
  writeFile(path, "[Config]\nsKbps=109\n[Fonte]\niCanal=2\n");
  ::chmod(QFile::encodeName(path).constData(), 0644);
  TIniFile ini(path);
  ini.WriteString("config", "SKBPS", "282");
  EXPECT_EQ(contents(path), "[Config]\nsKbps=282\n[Fonte]\niCanal=2\n");
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.ini"});
}

TEST(TIniFile, FailedWriteRaisesTheResourceMessageAndKeepsTheFile) {
  vc::test::TempProgramFolder folder;
  // A folder where the file should be: it can be neither read nor replaced.
  const QString blocked = folder.file("blocked.ini");
  ASSERT_TRUE(QDir().mkdir(blocked));
  TIniFile atFolder(blocked);
  EXPECT_EQ(messageOfWrite(atFolder), "Unable to write to " + blocked);
  EXPECT_TRUE(QFileInfo(blocked).isDir());

  TIniFile inMissingFolder(folder.file("missing/a.ini"));
  vc::platform::SetResStringLoader(&translatedLoader);
  EXPECT_EQ(messageOfWrite(inMissingFolder),
            QString::fromUtf8("Não foi possível gravar ") + folder.file("missing/a.ini"));
  // The loader is reset so that later tests get the default English message.
  vc::platform::SetResStringLoader(nullptr);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

// A save killed while it wrote leaves its fresh file; the next write removes
// it, but never one a live writer holds, nor any other file.
TEST(TIniFile, AWriteRemovesWhatKilledWritersLeftAndNothingElse) {
  vc::test::TempProgramFolder folder;
  const QString path = folder.file("a.ini");
  // Each abandoned name has exactly six characters after "saving-". The others have five or seven,
  // another suffix or another base name, or are held by a lock.
  const QStringList abandoned = {"a.ini.saving-Ab12Cd", "a.ini.saving-zzzzzz"};
  const QStringList others = {"a.ini.saving-Ab12C", "a.ini.saving-Ab12Cde", "a.ini.backup", "b.ini.saving-Ab12Cd",
                              "a.ini.saving-live01"};
  for (const QString& name : abandoned + others) writeFile(folder.file(name), "[Config]\nsSenha=x\n");
  // Holds an exclusive flock on the file, as a writer still saving would. It is released only
  // after the write, so the write must skip this file.
  const int live = ::open(QFile::encodeName(folder.file("a.ini.saving-live01")).constData(), O_RDONLY);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  TIniFile(path).WriteString("Config", "sKbps", "109");
  ::close(live);
  QStringList expected = others + QStringList{"a.ini"};
  expected.sort();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
  EXPECT_EQ(contents(path), "[Config]\r\nsKbps=109\r\n");
}

// The chain runs b.ini to a.ini to elsewhere/real.ini, each relative to its link's folder. The
// write rewrites real.ini in place and keeps its LF ends, both links remain links, and no extra
// file is left beside real.ini. A link naming itself cannot be resolved, so that write raises the
// usual message with the given path.
TEST(TIniFile, ALinkIsFollowedToTheFileItNames) {
  vc::test::TempProgramFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("elsewhere"));
  writeFile(folder.file("elsewhere/real.ini"), "[Config]\nsKbps=109\n");
  ASSERT_EQ(::symlink("elsewhere/real.ini", QFile::encodeName(folder.file("a.ini")).constData()), 0);
  ASSERT_EQ(::symlink("a.ini", QFile::encodeName(folder.file("b.ini")).constData()), 0);
  TIniFile(folder.file("b.ini")).WriteString("Config", "sKbps", "282");
  EXPECT_TRUE(QFileInfo(folder.file("a.ini")).isSymLink());
  EXPECT_TRUE(QFileInfo(folder.file("b.ini")).isSymLink());
  EXPECT_EQ(contents(folder.file("elsewhere/real.ini")), "[Config]\nsKbps=282\n");
  EXPECT_EQ(QDir(folder.file("elsewhere")).entryList(QDir::Files), QStringList{"real.ini"});

  ASSERT_EQ(::symlink("loop.ini", QFile::encodeName(folder.file("loop.ini")).constData()), 0);
  TIniFile loop(folder.file("loop.ini"));
  EXPECT_EQ(messageOfWrite(loop), "Unable to write to " + folder.file("loop.ini"));
}

// A FIFO, a directory and /dev/zero give no document, while an absent file gives an empty one.
// TIniFile on the FIFO returns the default.
TEST(TIniFile, SomethingThatIsNoReadableFileReadsAsNoDocument) {
  vc::test::TempProgramFolder folder;
  const QString fifo = folder.file("fifo.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString& path : {fifo, folder.path(), QStringLiteral("/dev/zero")})
    EXPECT_FALSE(vc::platform::ReadExistingIniDocument(path).has_value()) << path.toStdString();
  const auto absent = vc::platform::ReadExistingIniDocument(folder.file("absent.ini"));
  ASSERT_TRUE(absent.has_value());
  EXPECT_EQ(absent->ToBytes(), "");
  EXPECT_EQ(TIniFile(fifo).ReadString("Config", "sKbps", "none"), "none");
}
