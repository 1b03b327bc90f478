#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/ini/TIniFile.h"
#include "platform/resource/ResourceString.h"
#include "support/TempFolder.h"

using vc::platform::EIniFileException;
using vc::platform::TIniFile;

namespace {
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

mode_t modeOf(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 07777;
}

QString messageOfWrite(TIniFile& ini) {
  try {
    ini.WriteString("Config", "sKbps", "148");
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.ClassName(), "EIniFileException");
    return e.Message();
  }
  return QStringLiteral("<no error>");
}

void translatedLoader(const vc::platform::ResStringRec*, vc::AnsiString& text) {
  text = "N\xE3o foi poss\xEDvel gravar %s";
}
}  // namespace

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
  vc::platform::SetResStringLoader(nullptr);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}
