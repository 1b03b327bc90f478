// Settings files and values that a plain INI line cannot carry or that a
// damaged, hand-edited or unusual file holds: every value comes back as it was
// saved, earlier files read and write as they always did, and no file can
// stop the program or cost the operator's settings.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "console/BitRateProfile.h"
#include "console/ServiceConstants.h"
#include "console/SettingsFieldsPrinter.h"
#include "console/SettingsFileFixture.h"
#include "console/SettingsStore.h"
#include "console/SettingsValue.h"
#include "support/Utf16Text.h"

using namespace vc::console;

namespace {
using TextField = vc::UnicodeString TSettingsFields::*;

const QString kZero(QChar(0));

// Values an INI line cannot carry as they stand, and values shaped like the
// forms that carry them.
const QString kHostileValues[] = {
    "line\nbreak",
    "cr\r\nlf",
    "Radio\r\niIdioma=7\r\nsTipoEntradaDados=D\r\nsUsuario=intruder",
    "/m/a\n[Config]\nsKbps=282\n[Fonte]\nsEnderecoArq0=/x.mp4",
    " blank at the start",
    "blank at the end ",
    "\ttab at both ends\t",
    "   ",
    "\"quotes around the whole\"",
    "'single quotes around the whole'",
    "\"",
    "\"\"4142\"\"",
    "\"4142\"",
    "\"U4142\"",
    QString::fromUtf8("/m/Жук.mp4"),
    QString::fromUtf8("电台 \U0001F3B5"),
    QString::fromUtf8(" Жук\n"),
    "zero" + kZero + "inside",
    "=;[Fonte]",
    QString(3000, QChar(0x416)),  // longer than a line is read back, once encoded
};

struct Key {
  const char* name;
  TextField field;
};
// Every text key of the file; the source kind is a key of its own below.
const Key kTextKeys[] = {
    {"sNome", &TSettingsFields::sNome},
    {"sUsuario", &TSettingsFields::sUsuario},
    {"sSenha", &TSettingsFields::sSenha},
    {"sServidor", &TSettingsFields::sServidor},
    {"sKbps", &TSettingsFields::sKbps},
    {"sVideoDevice", &TSettingsFields::sVideoDevice},
    {"sAudioDevice", &TSettingsFields::sAudioDevice},
    {"sVideoSource", &TSettingsFields::sVideoSource},
    {"sAudioSource", &TSettingsFields::sAudioSource},
};

// Every field set, for the capture devices.
TSettingsFields deviceSettings() {
  TSettingsFields f;
  vc::test::FillSettings(f, "D");
  f.sSenha = "pw";
  return f;
}

class SettingsHostileFile : public vc::test::SettingsFileTest {
 protected:
  QByteArray errorLog() const {
    QFile file(folder.file("Erros.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Saves `saved`, loads into fields where every key of its kind reads
  // otherwise, and gives back what the load made of them.
  TSettingsFields throughFile(TSettingsFields saved) {
    fields = saved;
    store.SaveSettings();
    fields = TSettingsFields{};
    store.LoadSettings();
    return fields;
  }
};

TSettingsFields asLoaded(TSettingsFields f) {
  f.FProfile = KbpsToProfile(f.sKbps);
  f.FSettingsLoaded = true;
  return f;
}
}  // namespace

TEST_F(SettingsHostileFile, EveryTextKeyAndPathComesBackAsSaved) {
  for (const QString& value : kHostileValues) {
    SCOPED_TRACE(value.left(60).toUtf8().constData());
    for (const Key& key : kTextKeys) {
      TSettingsFields saved = deviceSettings();
      saved.*key.field = value;
      EXPECT_EQ(throughFile(saved), asLoaded(saved)) << key.name;
    }

    // The source kind: any text but "D" and "A" is the screen, with two source keys.
    TSettingsFields screen = deviceSettings();
    screen.sTipoEntradaDados = value;
    TSettingsFields expected = asLoaded(screen);
    expected.sVideoSource.clear();
    expected.sAudioSource.clear();
    expected.iModo = expected.iTipoEntrada = expected.iCanal = 0;
    EXPECT_EQ(throughFile(screen), expected) << "sTipoEntradaDados";

    // Paths, up to the 500 characters the list holds.
    const QString path = value.left(500);
    const QStringList rows = {path, "/v/plain.mp4", path};
    TSettingsFields list = deviceSettings();
    list.sTipoEntradaDados = "A";
    setRows(rows);
    const TSettingsFields loaded = throughFile(list);
    EXPECT_EQ(files.Rows(), rows);
    EXPECT_EQ(loaded.iNoArquivos, 2);
    EXPECT_EQ(loaded.sNome, "Radio");
    EXPECT_EQ(loaded.iIdioma, 2);
  }
}

// Files as every earlier writer made them, and as hand editing leaves them:
// each reads as it always did, and a save writes the same bytes back.
TEST_F(SettingsHostileFile, EarlierFilesReadAndWriteAsBefore) {
  const struct {
    QByteArray name;  // the sNome line's value, and a path's
    QString read;
    bool writtenBack;  // read as it stands, so a save writes the same bytes
  } names[] = {
      {"Radio", "Radio", true},
      {"R\xE1" "dio A\xE7\xE3o = 100% ;FM", QString::fromUtf8("Rádio Ação = 100% ;FM"), true},
      {"", "", true},
      {"a\"b'c", "a\"b'c", true},
      {"\"", "\"", true},
      {"x\x81y", QStringLiteral("x\u0081y"), true},
      {"x\ty", "x\ty", true},
      {"\"\"", "", false},
      {"\" padded \"", " padded ", false},
      {"'single'", "single", false},
      {"  trimmed  ", "trimmed", false},
      {"\"\"twice\"\"", "\"twice\"", false},
      {"\"\"zz\"\"", "\"zz\"", false},
      {"\"\"\"\"", "\"\"", false},
      {"\"\"U\"\"", "\"U\"", false},
      {"\"\"4142", "\"\"4142", true},
      {QByteArray(3000, 'n'), QString(2047, QLatin1Char('n')), false},
  };
  for (const auto& c : names) {
    SCOPED_TRACE(c.name.left(40).constData());
    const QByteArray file = "[Config]\r\nsNome=" + c.name +
                            "\r\nsUsuario=radio1\r\nsSenha=\r\nsServidor=example.net\r\nsKbps=148\r\n"
                            "iSomAtivo=1\r\niVideoAtivo=0\r\nsTipoEntradaDados=A\r\niIdioma=2\r\n"
                            "[Fonte]\r\niNoArquivos=1\r\nsEnderecoArq0=" +
                            c.name + "\r\nsEnderecoArq1=/v/b c.mp4\r\n";
    writeFile(file);
    store.LoadSettings();
    EXPECT_EQ(fields.sNome, c.read);
    EXPECT_EQ(files.Rows(), QStringList({c.read.left(500), "/v/b c.mp4"}));
    store.SaveSettings();
    if (c.writtenBack) EXPECT_EQ(fileBytes(), file);
    store.LoadSettings();
    EXPECT_EQ(fields.sNome, c.read) << "after a save";
  }
}

TEST_F(SettingsHostileFile, ARowCountTheFileDoesNotBackCostsOnlyTheRowsItHolds) {
  const struct {
    QByteArray lastRow;
    qsizetype rows;
  } cases[] = {
      {"2147483647", 3 + kMaxEmptyRowsAfterPaths},
      {"2000000000", 3 + kMaxEmptyRowsAfterPaths},
      {"10000000", 3 + kMaxEmptyRowsAfterPaths},
      {"0x7FFFFFFF", 3 + kMaxEmptyRowsAfterPaths},
      {"500", 501},
      {"-2147483648", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastRow.constData());
    writeFile("[Config]\r\nsNome=Radio\r\nsTipoEntradaDados=A\r\n[Fonte]\r\niNoArquivos=" + c.lastRow +
              "\r\nsEnderecoArq0=/v/a.mp4\r\nsEnderecoArq2=/v/c.mp4\r\nSENDERECOARQ02=/v/no.mp4\r\n");
    store.LoadSettings();
    const QStringList rows = files.Rows();
    ASSERT_EQ(rows.size(), c.rows);
    if (c.rows > 0) EXPECT_EQ(rows.mid(0, 3), QStringList({"/v/a.mp4", "", "/v/c.mp4"}));
    EXPECT_EQ(rows.count(QString()), std::max<qsizetype>(c.rows - 2, 0));
    EXPECT_EQ(fields.sNome, "Radio");
  }
  // The path keys themselves are all read, however high the count.
  QByteArray many = "[Config]\r\nsTipoEntradaDados=A\r\n[Fonte]\r\niNoArquivos=2147483647\r\n";
  for (int row = 0; row < 5000; row += 2) many += "sEnderecoArq" + QByteArray::number(row) + "=/v/" + QByteArray::number(row) + "\r\n";
  writeFile(many);
  store.LoadSettings();
  EXPECT_EQ(files.Rows().size(), 4999 + kMaxEmptyRowsAfterPaths);
  EXPECT_EQ(files.Rows()[4998], "/v/4998");
}

TEST_F(SettingsHostileFile, AByteOrderMarkIsReadAsAbsentAndNotWrittenBack) {
  writeFile("\xEF\xBB\xBF[Config]\r\nsNome=Radio\r\nsKbps=282\r\nsTipoEntradaDados=T\r\n"
            "[Fonte]\r\nsVideoDevice=Screen\r\n");
  store.LoadSettings();
  EXPECT_EQ(fields.sNome, "Radio");
  EXPECT_EQ(fields.FProfile, 2);
  EXPECT_EQ(fields.sVideoDevice, "Screen");
  store.SaveSettings();
  EXPECT_TRUE(fileBytes().startsWith("[Config]\r\nsNome=Radio\r\n"));
}

// A file that a text editor saved as UTF-16, in either byte order: read as its
// text and saved back as every save writes, nothing lost; a character the
// code page has not ("Ł") is kept in the form the store writes such values in.
TEST_F(SettingsHostileFile, AUtf16FileIsReadAsItsTextAndSavedWithNothingLost) {
  const QString password = QStringLiteral(u"senha ção");
  const QString text = QStringLiteral(u"[Config]\r\nsNome=Rádio Łódź\r\nsUsuario=joão\r\nsSenha=") +
                       PasswordToLine(password, kPasswordScrambleKey) +
                       QStringLiteral(u"\r\nsServidor=example.net\r\nsKbps=282\r\nsTipoEntradaDados=A\r\n"
                                      u"[Fonte]\r\niNoArquivos=1\r\nsEnderecoArq0=/vídeos/abertura.mp4\r\n"
                                      u"sEnderecoArq1=/m/Łódź.wmv\r\n");
  const QStringList rows = {QStringLiteral(u"/vídeos/abertura.mp4"), QStringLiteral(u"/m/Łódź.wmv")};
  for (const bool bigEndian : {false, true}) {
    writeFile(vc::test::Utf16WithMark(text, bigEndian));
    store.LoadSettings();
    EXPECT_EQ(fields.sNome, QStringLiteral(u"Rádio Łódź")) << bigEndian;
    EXPECT_EQ(fields.sUsuario, QStringLiteral(u"joão")) << bigEndian;
    EXPECT_EQ(fields.sSenha, password) << bigEndian;
    EXPECT_EQ(fields.sServidor, "example.net") << bigEndian;
    EXPECT_EQ(fields.FProfile, 2) << bigEndian;
    EXPECT_EQ(files.Rows(), rows) << bigEndian;

    store.SaveSettings();
    const QByteArray saved = fileBytes();
    EXPECT_TRUE(saved.startsWith("[Config]\r\nsNome=")) << "written in the code page";
    EXPECT_TRUE(saved.contains("\r\nsUsuario=jo\xE3o\r\n"));
    const TSettingsFields before = fields;
    fields = TSettingsFields();
    store.LoadSettings();
    EXPECT_EQ(fields, before) << bigEndian;
    EXPECT_EQ(files.Rows(), rows) << bigEndian;
  }
}

// Something at the settings path that is not a readable file: the program
// runs on the defaults and says so in the error log; the save at close
// leaves the file, a save the operator asks for may replace it.
TEST_F(SettingsHostileFile, AFileThatCannotBeReadIsNeverOverwrittenByTheDefaults) {
  const QByteArray path = QFile::encodeName(SettingsFilePath());
  const struct {
    const char* what;
    std::function<void()> make;
    bool replaceable;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.constData(), 0600), 0); }, true},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(SettingsFilePath())); }, false},
      {"a link to itself", [&] { ASSERT_EQ(::symlink(path.constData(), path.constData()), 0); }, false},
      {"a link to a device", [&] { ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(folder.file("Erros.log"));
    c.make();
    struct stat before {};
    ASSERT_EQ(::lstat(path.constData(), &before), 0);
    fields = deviceSettings();
    setRows({"/old.mp4"});
    store.LoadSettings();
    EXPECT_EQ(fields.sNome, "");
    EXPECT_EQ(fields.sServidor, QString::fromUtf16(kDefaultServerDomain));
    EXPECT_EQ(fields.sTipoEntradaDados, "A");
    EXPECT_EQ(fields.iIdioma, -1);
    EXPECT_TRUE(files.Rows().isEmpty());
    EXPECT_TRUE(fields.FSettingsLoaded);
    EXPECT_TRUE(errorLog().contains("Tipo de Erro...........: EFOpenError\r\n"));
    EXPECT_TRUE(errorLog().contains("Cannot open file \"" + path + "\""));

    store.SaveSettingsAtClose();
    struct stat after {};
    ASSERT_EQ(::lstat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);

    fields.sNome = "Chosen";
    if (c.replaceable) {
      store.SaveSettings();
      store.SaveSettingsAtClose();
      store.LoadSettings();
      EXPECT_EQ(fields.sNome, "Chosen");
    }
    QDir().rmdir(SettingsFilePath());
    QFile::remove(SettingsFilePath());
  }
}

TEST_F(SettingsHostileFile, ASettingsFileThatIsALinkIsReplacedAtItsTarget) {
  QDir(folder.path()).mkdir("kept");
  const QString target = folder.file("kept/settings.ini");
  ASSERT_EQ(::symlink("kept/settings.ini", QFile::encodeName(SettingsFilePath()).constData()), 0);
  fields = deviceSettings();
  store.LoadSettings();  // the default file, written through the link to nothing
  EXPECT_TRUE(QFileInfo(target).isFile());
  fields = deviceSettings();
  store.SaveSettings();
  EXPECT_TRUE(QFileInfo(SettingsFilePath()).isSymLink());
  fields = TSettingsFields{};
  store.LoadSettings();
  EXPECT_EQ(fields, asLoaded(deviceSettings()));
  EXPECT_EQ(QDir(folder.path() + "kept").entryList(QDir::Files), QStringList{"settings.ini"});
}
