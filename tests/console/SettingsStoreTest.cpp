/*
 * Tests how the settings store loads and saves one settings file. The fixture supplies the fields,
 * the store, a file-list table with its rows, and helpers that lay out or read back the file's
 * exact bytes. Each test writes a file or fills the fields, calls LoadSettings or SaveSettings,
 * and then compares the fields, the rows and the bytes. The source keys depend on the kind in
 * sTipoEntradaDados: "D" adds tuner keys, "A" stores the file list instead of the devices, and any
 * other kind stores only the two device names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "console/ServiceConstants.h"
#include "console/SettingsFieldsPrinter.h"
#include "console/SettingsFileFixture.h"
#include "console/SettingsStore.h"
#include "platform/ini/TIniFile.h"
#include "support/FileSizeLimit.h"

using namespace vc::console;

namespace {
// Bytes the first LoadSettings writes when no file exists; every line ends in CRLF, as in each
// expectation below.
const QByteArray kDefaultFile =
    "[Config]\r\nsNome=\r\nsUsuario=\r\nsSenha=\r\nsServidor=vistacast.net\r\nsKbps=109\r\n"
    "iSomAtivo=1\r\niVideoAtivo=1\r\nsAutoTransmitir=N\r\nsTipoEntradaDados=A\r\niIdioma=-1\r\n"
    "[Fonte]\r\niNoArquivos=-1\r\n";

// The using declaration keeps the base writeFile(whole text) visible next to the two-section
// overload.
class SettingsFile : public vc::test::SettingsFileTest {
 protected:
  using SettingsFileTest::writeFile;
  // A settings file as a writer of the format would leave it.
  void writeFile(const QByteArray& config, const QByteArray& source) {
    // Only the section headers are added, so config and source must each end their own lines with
    // CRLF.
    writeFile(QByteArray("[Config]\r\n") + config + "[Fonte]\r\n" + source);
  }

  QStringList rows() { return files.Rows(); }
};

// sKbps=148 here is why the kind tests expect FProfile 1.
QByteArray configOf(const char* kind) {
  return QByteArray(
             "[Config]\r\nsNome=Radio\r\nsUsuario=radio1\r\nsSenha=\r\nsServidor=example.net\r\n"
             "sKbps=148\r\niSomAtivo=1\r\niVideoAtivo=0\r\nsTipoEntradaDados=") +
         kind + "\r\niIdioma=2\r\n";
}

}  // namespace

TEST_F(SettingsFile, FirstStartWritesTheDefaultFileAndLoadsIt) {
  // Preset to 5 so the test shows the load replaced it with the default file's -1.
  fields.iNoArquivos = 5;
  store.LoadSettings();
  EXPECT_EQ(fileBytes(), kDefaultFile);
  struct stat info {};
  ::stat(QFile::encodeName(SettingsFilePath()).constData(), &info);
  // The settings file must be readable and writable by its owner only.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(fields.sTipoEntradaDados, "A");
  EXPECT_EQ(fields.sServidor, QString::fromUtf16(kDefaultServerDomain));
  EXPECT_EQ(fields.sKbps, "109");
  // sKbps=109 gives profile 0.
  EXPECT_EQ(fields.FProfile, 0);
  EXPECT_EQ(fields.iSomAtivo, 1);
  EXPECT_EQ(fields.iVideoAtivo, 1);
  EXPECT_EQ(fields.iIdioma, -1);
  EXPECT_EQ(fields.iNoArquivos, -1);
  // A last row index of -1 means an empty list.
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_TRUE(fields.FSettingsLoaded);

  // With a file already present, WriteDefaultSettings must leave its bytes as they are.
  writeFile("[Config]\r\nsKbps=282\r\n");
  store.WriteDefaultSettings();
  EXPECT_EQ(fileBytes(), "[Config]\r\nsKbps=282\r\n");
}

TEST_F(SettingsFile, LoadsTheSourceKeysOfEachKind) {
  const char* const source =
      "sVideoDevice=Cam\r\nsAudioDevice=Mic\r\nsVideoSource=Composite\r\nsAudioSource=Line\r\n"
      "iModo=3\r\niTipoEntrada=1\r\niCanal=0x10\r\niNoArquivos=1\r\nsEnderecoArq0=/v/a.mp4\r\nsEnderecoArq1=/"
      "v/b.mp4\r\n";
  // Only "D" reads tuner keys and only "A" reads the list; lowercase "d" and the empty kind count
  // as neither.
  const struct {
    const char* kind;
    bool tuner;
    bool list;
  } cases[] = {
      {"D", true, false}, {"A", false, true}, {"T", false, false}, {"d", false, false}, {"", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The reset matters because kinds that skip a key leave its field at the value-initialised 0
    // or "".
    fields = TSettingsFields{};
    // An old row shows that only kind "A" replaces the list; the other kinds keep it.
    setRows({"/old.mp4"});
    writeFile(configOf(c.kind) + "[Fonte]\r\n" + source);
    store.LoadSettings();
    EXPECT_EQ(fields.sTipoEntradaDados, c.kind);
    EXPECT_EQ(fields.sVideoDevice, c.list ? "" : "Cam");
    EXPECT_EQ(fields.sAudioDevice, c.list ? "" : "Mic");
    EXPECT_EQ(fields.sVideoSource, c.tuner ? "Composite" : "");
    EXPECT_EQ(fields.sAudioSource, c.tuner ? "Line" : "");
    EXPECT_EQ(fields.iModo, c.tuner ? 3 : 0);
    EXPECT_EQ(fields.iTipoEntrada, c.tuner ? 1 : 0);
    // iCanal=0x10 reads as 16, so hexadecimal text is accepted.
    EXPECT_EQ(fields.iCanal, c.tuner ? 16 : 0);
    EXPECT_EQ(fields.iNoArquivos, c.list ? 1 : 0);
    EXPECT_EQ(rows(), c.list ? QStringList({"/v/a.mp4", "/v/b.mp4"}) : QStringList{"/old.mp4"});
    EXPECT_EQ(fields.sNome, "Radio");
    EXPECT_EQ(fields.sServidor, "example.net");
    EXPECT_EQ(fields.FProfile, 1);
    EXPECT_EQ(fields.iVideoAtivo, 0);
    EXPECT_EQ(fields.iIdioma, 2);
  }
}

// The load does not keep earlier field values; absent keys take the reader's defaults.
TEST_F(SettingsFile, MissingKeysReadAsTheReaderDefaults) {
  writeFile("[Config]\r\nsKbps=282\r\n");
  fields.sServidor = "kept?";
  store.LoadSettings();
  EXPECT_EQ(fields.sServidor, "");
  EXPECT_EQ(fields.sNome, "");
  EXPECT_EQ(fields.sSenha, "");
  // Absent kind reads as "A", and absent sKbps would differ, but 282 gives profile 2.
  EXPECT_EQ(fields.sTipoEntradaDados, "A");
  EXPECT_EQ(fields.FProfile, 2);
  EXPECT_EQ(fields.iSomAtivo, 1);
  EXPECT_EQ(fields.iIdioma, -1);
  // Absent iNoArquivos reads as last index 0, which gives one row with an empty path.
  EXPECT_EQ(rows(), QStringList{""});
  // Loading never rewrites an existing file.
  EXPECT_EQ(fileBytes(), "[Config]\r\nsKbps=282\r\n");
}

// iNoArquivos is the last row's index, so rows = index + 1, and gaps read as empty paths (3 gives
// four rows). A negative index gives no rows, unparseable text counts as 0, "Arq01" is not index
// 1, values are trimmed and a 600-character path is cut to 500.
TEST_F(SettingsFile, LastRowIndexGivesTheRows) {
  const struct {
    QByteArray source;
    std::int32_t lastRow;
    QStringList rows;
  } cases[] = {
      {"sEnderecoArq0=/v/a.mp4\r\n", 0, {"/v/a.mp4"}},
      {"", 0, {""}},
      {"iNoArquivos=-1\r\nsEnderecoArq0=/v/a.mp4\r\n", -1, {}},
      {"iNoArquivos=-7\r\nsEnderecoArq0=/v/a.mp4\r\n", -7, {}},
      {"iNoArquivos=3\r\nsEnderecoArq0=/v/a.mp4\r\nsEnderecoArq2=/v/c.mp4\r\n",
       3,
       {"/v/a.mp4", "", "/v/c.mp4", ""}},
      {"iNoArquivos=0x1\r\nsEnderecoArq1=/v/b.mp4\r\nsEnderecoArq01=/v/no.mp4\r\n", 1, {"", "/v/b.mp4"}},
      {"iNoArquivos=many\r\nsEnderecoArq0= /v/blank ends.mp4 \r\n", 0, {"/v/blank ends.mp4"}},
      {"sEnderecoArq0=/" + QByteArray(599, 'p') + "\r\n", 0, {"/" + QString(499, QLatin1Char('p'))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.left(60).constData());
    setRows({"/old/1.mp4", "/old/2.mp4"});
    writeFile("sTipoEntradaDados=A\r\n", c.source);
    store.LoadSettings();
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(fields.iNoArquivos, c.lastRow);
  }
}

// Each of the three list changes made by the load must see FSettingsLoaded false, so the editor's
// checks stay idle, and the flag is true again afterwards.
TEST_F(SettingsFile, TheListEditorChecksNothingWhileALoadRebuildsTheList) {
  writeFile("sTipoEntradaDados=A\r\n", "iNoArquivos=1\r\nsEnderecoArq0=/gone/a.mp4\r\n");
  setRows({"/old.mp4"});
  QList<bool> flagAtEachChange;
  const auto recordFlag = [&](vc::platform::TDataSet*) { flagAtEachChange.append(fields.FSettingsLoaded); };
  files.cds->BeforeDelete = recordFlag;
  files.cds->BeforePost = recordFlag;
  fields.FSettingsLoaded = true;
  store.LoadSettings();
  EXPECT_EQ(flagAtEachChange, (QList<bool>{false, false, false}));
  EXPECT_TRUE(fields.FSettingsLoaded);
}

// The rows, not iNoArquivos, decide the list: two rows save as last index 1.
TEST_F(SettingsFile, SavesEachKindWithOnlyItsKeys) {
  vc::test::FillSettings(fields, "A");
  setRows({"/v/a.mp4", "/v/b c.mp4"});
  store.SaveSettings();
  EXPECT_EQ(
      fileBytes(),
      configOf("A") + "[Fonte]\r\niNoArquivos=1\r\nsEnderecoArq0=/v/a.mp4\r\nsEnderecoArq1=/v/b c.mp4\r\n");
  EXPECT_EQ(fields.iNoArquivos, 1);

  fields.sTipoEntradaDados = "D";
  store.SaveSettings();
  EXPECT_EQ(fileBytes(), configOf("D") +
                             "[Fonte]\r\nsVideoDevice=Cam\r\nsAudioDevice=Mic\r\nsVideoSource=Composite\r\n"
                             "sAudioSource=Line\r\niModo=1\r\niTipoEntrada=0\r\niCanal=12\r\n");

  // Saving as "D" dropped the list keys from the file, but the rows survive, so "A" writes them
  // again.
  fields.sTipoEntradaDados = "A";
  store.SaveSettings();
  EXPECT_EQ(
      fileBytes(),
      configOf("A") + "[Fonte]\r\niNoArquivos=1\r\nsEnderecoArq0=/v/a.mp4\r\nsEnderecoArq1=/v/b c.mp4\r\n");

  // Any kind other than "D" or "A" writes only the two device names.
  for (const char* screen : {"T", "d", ""}) {
    fields.sTipoEntradaDados = screen;
    store.SaveSettings();
    EXPECT_EQ(fileBytes(), configOf(screen) + "[Fonte]\r\nsVideoDevice=Cam\r\nsAudioDevice=Mic\r\n");
  }
}

// iNoArquivos=4 is ignored; zero rows save as -1, which is copied back into the field.
TEST_F(SettingsFile, AnEmptyListIsSavedWithoutPathKeys) {
  vc::test::FillSettings(fields, "A");
  fields.iNoArquivos = 4;
  store.SaveSettings();
  EXPECT_EQ(fileBytes(), configOf("A") + "[Fonte]\r\niNoArquivos=-1\r\n");
  EXPECT_EQ(fields.iNoArquivos, -1);
}

// The kbps text is stored trimmed and written back unchanged, whatever profile it maps to;
// unparseable or empty text gives profile 0, and hexadecimal text is parsed.
TEST_F(SettingsFile, ProfileTextsStayAsRead) {
  const struct {
    const char* kbps;
    std::uint8_t profile;
  } cases[] = {{"150", 0}, {"abc", 0}, {"", 0}, {"0x94", 1}, {" 282", 2}, {"282", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kbps);
    writeFile(QByteArray("[Config]\r\nsKbps=") + c.kbps + "\r\nsTipoEntradaDados=T\r\n");
    store.LoadSettings();
    EXPECT_EQ(fields.sKbps, QString::fromLatin1(c.kbps).trimmed());
    EXPECT_EQ(fields.FProfile, c.profile);
    store.SaveSettings();
    EXPECT_TRUE(fileBytes().contains("\r\nsKbps=" + QByteArray(c.kbps).trimmed() + "\r\n"));
  }
}

// Values with '=', ';', brackets and non-ASCII characters must survive the round trip.
TEST_F(SettingsFile, EveryFieldComesBackFromTheFile) {
  TSettingsFields saved;
  saved.sNome = QString::fromUtf8("Rádio Ação = 100% ;FM");
  saved.sUsuario = "user[1]";
  saved.sSenha = QString::fromUtf8("s3nh@ çé €");
  saved.sServidor = "stream.example.org";
  saved.sKbps = "282";
  saved.iSomAtivo = 0;
  saved.iVideoAtivo = 2;
  saved.iIdioma = 3;
  saved.sVideoDevice = "USB Video Device #2";
  saved.sAudioDevice = QString::fromUtf8("Microfone (Realtek®)");
  saved.sVideoSource = "Video Tuner";
  saved.sAudioSource = "Audio Tuner";
  saved.iModo = 4;
  saved.iTipoEntrada = -1;
  saved.iCanal = 2147483647;
  saved.FProfile = 2;
  saved.FSettingsLoaded = true;
  const QStringList list = {"/v/a.mp4", QString::fromUtf8("/música/b=c.wmv"), "/v/d.avi"};

  // Kind "D" carries every field but the list; kind "A" the list instead of the devices.
  saved.sTipoEntradaDados = "D";
  fields = saved;
  store.SaveSettings();
  fields = TSettingsFields{};
  store.LoadSettings();
  EXPECT_EQ(fields, saved);

  // Kind "A" stores no device or tuner keys, so those fields load empty and are copied back before
  // the whole comparison.
  saved.sTipoEntradaDados = "A";
  fields = saved;
  setRows(list);
  store.SaveSettings();
  fields = TSettingsFields{};
  setRows({});
  store.LoadSettings();
  EXPECT_EQ(rows(), list);
  // Three rows save and load as last index 2.
  EXPECT_EQ(fields.iNoArquivos, 2);
  EXPECT_EQ(fields.sVideoDevice, "");
  fields.iNoArquivos = saved.iNoArquivos;
  fields.sVideoDevice = saved.sVideoDevice;
  fields.sAudioDevice = saved.sAudioDevice;
  fields.sVideoSource = saved.sVideoSource;
  fields.sAudioSource = saved.sAudioSource;
  fields.iModo = saved.iModo;
  fields.iTipoEntrada = saved.iTipoEntrada;
  fields.iCanal = saved.iCanal;
  EXPECT_EQ(fields, saved);
}

TEST_F(SettingsFile, AFailedSaveKeepsTheOldFileAndReportsItsPath) {
  vc::test::FillSettings(fields, "A");
  setRows({"/v/a.mp4"});
  store.SaveSettings();
  const QByteArray before = fileBytes();

  fields.sSenha = "do-not-show";
  // A 300-character row makes the new file larger than the old one, so the size limit below makes
  // the write fail.
  files.AppendRow(QString(300, QLatin1Char('x')));
  QString message;
  {
    // The limit lasts only for this scope, so later file reads are not affected.
    vc::test::FileSizeLimit limit(static_cast<rlim_t>(before.size()));
    try {
      store.SaveSettings();
    } catch (const vc::platform::EIniFileException& e) {
      message = e.Message();
    }
  }
  // The message holds only the path, not the password just set.
  EXPECT_EQ(message, "Unable to write to " + SettingsFilePath());
  EXPECT_EQ(fileBytes(), before);
  // The failed save leaves no other file in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Vistacast.ini"});
}

TEST_F(SettingsFile, ARowEditTheListRefusesCostsNothingStored) {
  vc::test::FillSettings(fields, "A");
  setRows({"/v/a.mp4", "/v/b.mp4"});
  store.SaveSettings();
  const QByteArray before = fileBytes();

  // The editor refuses the pending row when the save's walk stores it.
  fields.sNome = "Changed";
  // Aborting in BeforePost makes the save's walk over the rows throw EAbort before the file
  // changes.
  files.cds->BeforePost = [](vc::platform::TDataSet*) { vc::platform::Abort(); };
  files.cds->Edit();
  files.field->SetAsString("/no/such/file.mp4");
  EXPECT_THROW(store.SaveSettings(), vc::platform::EAbort);
  EXPECT_EQ(fileBytes(), before);
}

// A single key written by another TIniFile writer is read back, while every other key keeps the
// store's values.
TEST_F(SettingsFile, TheProfileKeyWrittenAloneKeepsTheRestOfTheFile) {
  vc::test::FillSettings(fields, "D");
  fields.sSenha = "pw";
  store.SaveSettings();
  const TSettingsFields saved = fields;
  vc::platform::TIniFile(SettingsFilePath()).WriteString("Config", "sKbps", "282");
  store.LoadSettings();
  EXPECT_EQ(fields.sKbps, "282");
  EXPECT_EQ(fields.FProfile, 2);
  fields.sKbps = saved.sKbps;
  fields.FProfile = saved.FProfile;
  fields.FSettingsLoaded = saved.FSettingsLoaded;
  EXPECT_EQ(fields, saved);
  struct stat info {};
  ::stat(QFile::encodeName(SettingsFilePath()).constData(), &info);
  // The other writer's rewrite keeps the owner-only mode.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}
