/*
 * Tests the file-list documents built by the three profile builders against stored golden files. A
 * FileRows table supplies the paths. Each builder walks the table to its end, so the table is left
 * on its last row, and each row becomes one source group named from the station name plus its
 * number. Cases vary the row count, blank the station name and check that the group text is
 * identical for every profile.
 */
#include <gtest/gtest.h>

#include "console/FileConfigDocument.h"
#include "EncoderDocumentInputsForTest.h"

using namespace vc::console;
using namespace vc::test;

namespace {
using FileBuilder = vc::AnsiString (*)(const StationFields&, FileListWalk&);

// Windows-style paths across two drives, one containing a space; they reach the documents only as
// text.
const QStringList kThreeFiles = {QStringLiteral(R"(C:\Videos\abertura.wmv)"),
                                 QStringLiteral(R"(C:\Videos\programa 1.wmv)"),
                                 QStringLiteral(R"(D:\Clipes\encerramento.avi)")};

// Ten paths, so group numbers reach two digits.
QStringList TenClips() {
  QStringList paths;
  for (int i = 1; i <= 10; ++i) paths << QStringLiteral(R"(C:\Videos\clipe%1.wmv)").arg(i);
  return paths;
}
}  // namespace

TEST(FileDocument, EachProfileGivesItsDocument) {
  const StationValues station;
  const struct { FileBuilder build; const char* golden; } cases[] = {
      {BuildFileConfig109, "file-109.xml"},
      {BuildFileConfig148, "file-148.xml"},
      {BuildFileConfig282, "file-282.xml"},
  };
  for (const auto& c : cases) {
    // A fresh table per case, since a build leaves the table at its end.
    FileRows files(kThreeFiles);
    EXPECT_EQ(c.build(station, files), Golden(c.golden)) << c.golden;
  }
}

TEST(FileDocument, OneGroupPerRowJoinedOnTheLineOfThePreviousEnd) {
  const StationValues station;
  const struct { QStringList paths; const char* golden; } cases[] = {
      {{}, "file-109-0-rows.xml"},
      {kThreeFiles.mid(0, 1), "file-109-1-row.xml"},
      {TenClips(), "file-109-10-rows.xml"},
  };
  for (const auto& c : cases) {
    FileRows files(c.paths);
    EXPECT_EQ(BuildFileConfig109(station, files), Golden(c.golden)) << c.golden;
  }
}

TEST(FileDocument, EmptyStationNameNumbersTheGroupsAlone) {
  StationValues station;
  station.nome.clear();
  FileRows files(kThreeFiles);
  // With no station name, the expected text is the golden document with the name cut from the
  // group names, leaving the bare number.
  EXPECT_EQ(BuildFileConfig109(station, files),
            Replaced(Golden("file-109.xml"), R"(<SourceGroup Name="Radio Exemplo)", R"(<SourceGroup Name=")"));
}

TEST(FileDocument, BuildLeavesTheTableOnItsLastRow) {
  const StationValues station;
  FileRows files(kThreeFiles);
  // Starting away from the first row shows that the walk still ends on the last row, index 2.
  files.MoveTo(1);
  BuildFileConfig282(station, files);
  EXPECT_EQ(files.CurrentRow(), 2);
  EXPECT_TRUE(files.Eof());
  EXPECT_EQ(files.Endereco(), kThreeFiles.last());
}

TEST(FileDocument, GroupIsTheSameAtEveryProfileAndEndsWithoutLineBreak) {
  const QString name = QStringLiteral("Radio Exemplo1");
  const vc::AnsiString group = BuildFileSourceGroup109(name, kThreeFiles.first());
  EXPECT_EQ(BuildFileSourceGroup148(name, kThreeFiles.first()), group);
  EXPECT_EQ(BuildFileSourceGroup282(name, kThreeFiles.first()), group);
  const std::string golden = Golden("file-109-1-row.xml");
  const std::string groupLine = "\r        <SourceGroup";
  // In the golden file the group text, indentation included, starts right after a CR and is
  // followed by another CR. So the builder's group carries no line break of its own, and the
  // document supplies it.
  EXPECT_EQ(golden.substr(golden.find(groupLine) + 1, group.size() + 1), group + "\r");
}
