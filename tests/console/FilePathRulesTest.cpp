// The file list editor's rules for a typed path: blank, names a file, and the
// folder part that a browse starts in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "console/FilePathRules.h"

namespace vc::console {
namespace {

// Blank means every character has a code of 32 or less, NUL included. Any character above that,
// even a no-break space, makes the path non-blank.
TEST(FilePathRulesTest, BlankMeansOnlyCharactersUpToCode32) {
  const struct {
    QString path;
    bool blank;
  } cases[] = {
      {QString(), true},
      {QStringLiteral(" "), true},
      {QStringLiteral(" \t\r\n\x01\x1f "), true},
      {QString(QChar(0)), true},
      {QStringLiteral(" a "), false},
      {QStringLiteral("!"), false},     // code 33
      {QString(QChar(0x00A0)), false},  // a no-break space is no blank here
  };
  for (const auto& c : cases) EXPECT_EQ(IsBlankPath(c.path), c.blank) << c.path.toStdString();
}

// Only a path naming an existing file exactly as given counts. Nothing is trimmed, and folders,
// missing files and the empty string all fail.
TEST(FilePathRulesTest, OnlyAnExistingFileAsGivenCounts) {
  // The folder and its file are removed when dir goes out of scope.
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("clip.avi")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_TRUE(NamesExistingFile(file.fileName()));
  EXPECT_FALSE(NamesExistingFile(file.fileName() + QLatin1Char(' '))) << "not trimmed";
  EXPECT_FALSE(NamesExistingFile(dir.path())) << "a folder";
  EXPECT_FALSE(NamesExistingFile(dir.filePath(QStringLiteral("missing.avi"))));
  EXPECT_FALSE(NamesExistingFile(QString()));
}

// The folder part keeps everything up to and including the last slash, backslash or colon,
// whichever comes last. With none of them present, it is empty.
TEST(FilePathRulesTest, FolderPartEndsAtTheLastSeparator) {
  const struct {
    QString path, folder;
  } cases[] = {
      {QStringLiteral("/videos/show/clip.avi"), QStringLiteral("/videos/show/")},
      {QStringLiteral("/videos/show/"), QStringLiteral("/videos/show/")},
      {QStringLiteral("C:\\videos\\clip.avi"), QStringLiteral("C:\\videos\\")},
      {QStringLiteral("C:clip.avi"), QStringLiteral("C:")},
      {QStringLiteral("/a\\b:c/d"), QStringLiteral("/a\\b:c/")},
      {QStringLiteral("/a/b\\c"), QStringLiteral("/a/b\\")},
      {QStringLiteral("clip.avi"), QString()},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderPart(c.path), c.folder) << c.path.toStdString();
}

}  // namespace
}  // namespace vc::console
