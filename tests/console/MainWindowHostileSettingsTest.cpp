// The window starts on every settings file that a disk can hold, damaged,
// hand-edited or merely unusual: it opens, keeps the operator's other
// settings, and its save at close loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "console/SettingsFieldsPrinter.h"
#include "console/SettingsStore.h"
#include "console/TfrmPrincipal.h"
#include "platform/table/FileListTable.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

namespace vc::test {
namespace {

using vc::console::SettingsFilePath;
using vc::console::TfrmPrincipal;
using vc::console::TSettingsFields;

// A [Config] section with CRLF line ends; each case appends its own [Fonte] section and path keys
// to it.
const QByteArray kConfig =
    "[Config]\r\nsNome=Radio\r\nsUsuario=radio1\r\nsSenha=\x7f\x7f\r\nsServidor=example.net\r\nsKbps=282\r\n"
    "iSomAtivo=1\r\niVideoAtivo=0\r\nsTipoEntradaDados=A\r\niIdioma=-1\r\n";

// Builds rows numbered path keys: for 2 rows, "sEnderecoArq0=/v/clip 0.mp4" and
// "sEnderecoArq1=/v/clip 1.mp4", each path with a space in it.
QByteArray pathKeys(int rows) {
  QByteArray keys;
  for (int row = 0; row < rows; ++row)
    keys += "sEnderecoArq" + QByteArray::number(row) + "=/v/clip " + QByteArray::number(row) + ".mp4\r\n";
  return keys;
}

// Reads every row from the first in table order; this moves the table's cursor.
QStringList rowsOf(TfrmPrincipal& form) {
  QStringList rows;
  form.cdsArquivos->First();
  for (; !form.cdsArquivos->Eof(); form.cdsArquivos->Next()) rows.append(form.cdsArquivosEndereco->AsString());
  return rows;
}

// The settings and list that a load of the file as it is now gives.
struct Loaded {
  TSettingsFields fields;
  QStringList rows;
};
// Loads into a standalone table, not a window, so the expectation comes from the store alone.
Loaded loadFile() {
  Loaded loaded;
  FileListTable files;
  vc::console::SettingsStore(loaded.fields, *files.cds, *files.field).LoadSettings();
  loaded.rows = files.Rows();
  return loaded;
}

class MainWindowHostileSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { vc::platform::Application->Initialize(); }

  void writeFile(const QByteArray& bytes) {
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  TempProgramFolder folder;
  MessageBoxRecorder boxes;
};

TEST_F(MainWindowHostileSettingsTest, TheWindowOpensOnEveryFileAndItsSaveLosesNothing) {
  const QByteArray path = QFile::encodeName(SettingsFilePath());
  // A row count far above the paths given leaves the paths plus kMaxEmptyRowsAfterPaths empty
  // rows. With the byte-order mark, a count of 1 still gives both paths, and 16,000 paths with a
  // count of 15999 are all kept.
  const struct {
    const char* what;
    std::function<void()> make;
    qsizetype rows;  // the list the window holds
  } cases[] = {
      {"a row count of 2147483647",
       [&] { writeFile(kConfig + "[Fonte]\r\niNoArquivos=2147483647\r\n" + pathKeys(2)); },
       2 + vc::console::kMaxEmptyRowsAfterPaths},
      {"a row count of 2000000000",
       [&] { writeFile(kConfig + "[Fonte]\r\niNoArquivos=2000000000\r\n" + pathKeys(2)); },
       2 + vc::console::kMaxEmptyRowsAfterPaths},
      {"a byte-order mark", [&] { writeFile("\xEF\xBB\xBF" + kConfig + "[Fonte]\r\niNoArquivos=1\r\n" + pathKeys(2)); },
       2},
      {"16,000 rows", [&] { writeFile(kConfig + "[Fonte]\r\niNoArquivos=15999\r\n" + pathKeys(16000)); }, 16000},
      {"a link to the file elsewhere",
       [&] {
         QDir(folder.path()).mkdir("kept");
         QFile file(folder.file("kept/settings.ini"));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(kConfig + "[Fonte]\r\niNoArquivos=1\r\n" + pathKeys(2));
         file.close();
         // The settings path becomes a relative link into the subfolder, which the window must
         // read through.
         ASSERT_EQ(::symlink("kept/settings.ini", path.constData()), 0);
       },
       2},
      {"values a line cannot carry as they stand",
       [&] {
         // This file is made by a window's own save at destruction, with values holding line
         // breaks, quotes, spaces at both ends and non-Latin text.
         TfrmPrincipal* writer = new TfrmPrincipal(nullptr);
         writer->sNome = "Radio\r\niIdioma=7\r\nsUsuario=intruder";
         writer->sKbps = "282";
         writer->sUsuario = QString::fromUtf8(" Жук ");
         writer->sSenha = "\"pw\"";
         // The rows go in unchecked, as the loader puts them: none names a file here.
         writer->FSettingsLoaded = false;
         writer->cdsArquivos->Append();
         // A path carrying line breaks and what looks like a new section and key; the sKbps check
         // of "282" below shows it must not become one.
         writer->cdsArquivosEndereco->SetAsString("/m/a\n[Config]\nsKbps=109\n.mp4");
         writer->cdsArquivos->Post();
         writer->cdsArquivos->Append();
         writer->cdsArquivosEndereco->SetAsString(QString::fromUtf8("/m/Жук.mp4"));
         writer->cdsArquivos->Post();
         // Freeing the window saves its settings into the file this case reads.
         vc::platform::Free(writer);
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an emptied folder, so nothing carries over between cases.
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    c.make();
    // The expectation is what the store reads from the file as made, before any window touches it.
    const Loaded before = loadFile();

    auto* form = new TfrmPrincipal(nullptr);
    form->Show();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(static_cast<TSettingsFields&>(*form), before.fields);
    EXPECT_EQ(form->FProfile, 2);
    EXPECT_EQ(rowsOf(*form).size(), c.rows);
    // Freeing the window writes the settings file back; the load after it checks that write.
    vc::platform::Free(form);

    const Loaded after = loadFile();
    EXPECT_EQ(after.fields.sNome, before.fields.sNome);
    EXPECT_EQ(after.fields.sUsuario, before.fields.sUsuario);
    EXPECT_EQ(after.fields.sSenha, before.fields.sSenha);
    // This must still be 282, even in the case whose path held "sKbps=109".
    EXPECT_EQ(after.fields.sKbps, "282");
    EXPECT_EQ(after.rows.size(), c.rows);
    // Only the first two rows are compared; whatever follows them is checked by count alone.
    EXPECT_EQ(after.rows.mid(0, 2), before.rows.mid(0, 2));
    EXPECT_FALSE(QFile::exists(folder.file("Erros.log")));
  }
}

// A settings file that cannot be read: the window opens on the defaults, the
// error log says why, and the close leaves the file as it was.
TEST_F(MainWindowHostileSettingsTest, AnUnreadableFileIsLoggedAndLeftAsItIs) {
  const QByteArray path = QFile::encodeName(SettingsFilePath());
  // A named pipe at the settings path: the file exists, but the store's open fails, as the
  // EFOpenError in the log shows.
  ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
  auto* form = new TfrmPrincipal(nullptr);
  form->Show();
  EXPECT_TRUE(form->Visible());
  // "109" is the value the default settings give.
  EXPECT_EQ(form->sKbps, "109");
  EXPECT_TRUE(rowsOf(*form).isEmpty());
  vc::platform::Free(form);
  struct stat info {};
  // lstat does not follow a link, so the path itself must still be the pipe.
  ASSERT_EQ(::lstat(path.constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  QFile log(folder.file("Erros.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("EFOpenError"));
}

}  // namespace
}  // namespace vc::test
