/*
 * Passwords are scrambled with a single-byte key before they reach the settings file. A save
 * followed by a load must give the typed password back, and the stored line must keep the bare
 * scrambled form whenever a line can carry it. Scrambled forms that a line cannot carry must still
 * be written in a form that reads back. The fixture sends each password through the real
 * SettingsStore in a temporary program folder. It can read the stored line raw, or write a
 * hand-made file for the store to load.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "console/PasswordScramble.h"
#include "console/ServiceConstants.h"
#include "console/SettingsStore.h"
#include "platform/core/CodePage1252.h"
#include "platform/table/FileListTable.h"
#include "support/TempFolder.h"

using namespace vc::console;
using vc::AnsiString;

namespace {
// Builds a string from single bytes taken as code page 1252, so a test can name any of the 256
// byte values.
QString fromBytes(std::initializer_list<int> bytes) {
  AnsiString text;
  for (const int b : bytes) text.push_back(static_cast<char>(b));
  return vc::FromCodePage1252(text);
}

class StoredPassword : public ::testing::Test {
 protected:
  // The password after a save and a load through the settings file.
  QString throughFile(const QString& password) {
    fields.sTipoEntradaDados = "T";
    fields.sSenha = password;
    store.SaveSettings();
    // Cleared so that the returned value can only have come from the load.
    fields.sSenha.clear();
    store.LoadSettings();
    return fields.sSenha;
  }

  QByteArray passwordLine() const {
    QFile file(SettingsFilePath());
    if (!file.open(QIODevice::ReadOnly)) return "<no file>";
    for (const QByteArray& line : file.readAll().split('\n'))
      if (line.startsWith("sSenha=")) return line.chopped(1).mid(7);
    return "<no line>";
  }

  void writePartWay(const QByteArray& storedValue) {
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A file holding only the section, the password line and the input type, written outside
    // SettingsStore.
    file.write("[Config]\r\nsSenha=" + storedValue + "\r\nsTipoEntradaDados=T\r\n");
  }

  vc::test::TempProgramFolder folder;
  TSettingsFields fields;
  vc::test::FileListTable files;
  // Declared after fields and files because it is built with references to both, and members are
  // constructed in order.
  SettingsStore store{fields, *files.cds, *files.field};
};
}  // namespace

TEST(ScramblePassword, ComplementsEachByteLessTheKeyAndUndoesItself) {
  for (const int key : {0, int{kPasswordScrambleKey}, 0x80, 0xFF}) {
    for (int b = 0; b < 256; ++b) {
      const QString clear = fromBytes({'a', b});
      const QString stored = ScramblePassword(clear, static_cast<std::uint8_t>(key));
      // Each stored byte is (key - b - 1) & 0xFF, the complement of b plus the key. With key 0x80
      // and 'a' (0x61) this gives 0x1E, and applying it again gives 0x80 - 0x1E - 1 = 0x61.
      EXPECT_EQ(stored, fromBytes({(key - 'a' - 1) & 0xFF, (key - b - 1) & 0xFF})) << key << " " << b;
      EXPECT_EQ(ScramblePassword(stored, static_cast<std::uint8_t>(key)), clear);
    }
  }
  EXPECT_EQ(ScramblePassword(QString(), kPasswordScrambleKey), QString());
}

TEST_F(StoredPassword, EveryByteValueComesBackAtEitherEndAndInTheMiddle) {
  for (int b = 0; b < 256; ++b) {
    // Each byte is tried alone, at both ends, and between other characters.
    for (const QString& password : {fromBytes({b}), fromBytes({b, 'x', b}), fromBytes({'x', b, 'y'})})
      EXPECT_EQ(throughFile(password), password) << "byte " << b;
  }
}

TEST_F(StoredPassword, LinesThatCarryTheScrambledFormKeepIt) {
  // Typed passwords are written exactly as scrambled, so such files read both ways.
  for (const char* typed : {"secret", "P4ss w0rd!", "\"quoted\"", " ", "a'b\"c=d;e[f]", "\xE7\xE3o"}) {
    const QString password = vc::FromCodePage1252(typed);
    const AnsiString scrambled = vc::ToCodePage1252(ScramblePassword(password, kPasswordScrambleKey));
    EXPECT_EQ(throughFile(password), password) << typed;
    EXPECT_EQ(passwordLine(), QByteArray::fromStdString(scrambled)) << typed;
    // The same scrambled bytes written by hand must load as the typed password.
    writePartWay(QByteArray::fromStdString(scrambled));
    store.LoadSettings();
    EXPECT_EQ(fields.sSenha, password) << typed;
  }
}

TEST_F(StoredPassword, ScrambledFormsALineCannotCarryGetAFormThatReadsBack) {
  const struct {
    QString scrambled;
    QByteArray line;
  } cases[] = {
      {" ab", "\" ab\""},
      {"ab\t", "\"ab\t\""},
      {"'ab'", "\"'ab'\""},
      {"\"ab\"", "\"\"22616222\"\""},
      {"\"", "\""},
      {QStringLiteral("a") + QChar(0) + "b", "\"\"610062\"\""},
      {"a\r\nb", "\"\"610D0A62\"\""},
      {"\"4142\"", "\"\"223431343222\"\""},
  };
  for (const auto& c : cases) {
    // Scrambling undoes itself, so this password's scrambled form is exactly c.scrambled. For
    // example, "\"ab\"" has bytes 22 61 62 22 and is stored as that hex between doubled quotes.
    const QString password = ScramblePassword(c.scrambled, kPasswordScrambleKey);
    EXPECT_EQ(throughFile(password), password) << c.line.constData();
    EXPECT_EQ(passwordLine(), c.line);
  }
}
