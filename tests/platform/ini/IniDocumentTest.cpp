/*
 * Tests IniDocument, which is built from a file's bytes with FromBytes and turned back into bytes
 * with ToBytes. The tests check lookup without regard to case, how ReadString, Value and
 * ReadInteger turn raw text into results, that a write changes only the lines it must, and which
 * section and key count when a name repeats. Text beyond the code page turns the whole file into
 * UTF-16LE.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ini/IniDocument.h"

using vc::AnsiString;
using vc::platform::IniDocument;

namespace {
// Parses a whole file for one lookup. The default "<missing>" lets a test tell an absent key from
// an empty value.
QString read(const AnsiString& file, const char* section, const char* key) {
  return IniDocument::FromBytes(file).ReadString(QString::fromLatin1(section), QString::fromLatin1(key),
                                                 QStringLiteral("<missing>"));
}
}  // namespace

// Blanks around the brackets, the section name and the '=' are ignored. A key found in another
// section counts as missing.
TEST(IniDocument, FindsSectionsAndKeysWithoutRegardToCase) {
  const AnsiString file = "[Config]\r\nsNome=Radio\r\n [ fonte ] \r\n  iCanal = 7\r\n";
  EXPECT_EQ(read(file, "CONFIG", "SNOME"), "Radio");
  EXPECT_EQ(read(file, "Fonte", "iCanal"), "7");
  EXPECT_EQ(read(file, "Config", "iCanal"), "<missing>");
  EXPECT_EQ(read(file, "Nowhere", "sNome"), "<missing>");
}

// Each raw value is traced through: blanks around it are trimmed, and one matching pair of outer
// quotes is stripped while the blanks inside are kept. A lone or mismatched quote stays. Only the
// first '=' splits the line, and ';' inside a value is text. A value of 3000 characters comes back
// as 2047, and the bytes are decoded as code page 1252, so 0x80 becomes € and 0x81 becomes U+0081.
TEST(IniDocument, ReadsValuesAsTheProfileFunctionsGiveThem) {
  const struct {
    AnsiString raw;
    QString value;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"  blanks around\t ", "blanks around"},
      {"\"double\"", "double"},
      {"'single'", "single"},
      {"\" kept blanks \"", " kept blanks "},
      {"\"\"twice\"\"", "\"twice\""},
      {"\"mixed'", "\"mixed'"},
      {"\"", "\""},
      {"a=b;c", "a=b;c"},
      {AnsiString(3000, 'x'), QString(2047, QLatin1Char('x'))},
      {"\xE7\x80\x81", QString::fromUtf8("ç€\u0081")},
  };
  for (const auto& c : cases) EXPECT_EQ(read("[S]\nk=" + c.raw + "\n", "s", "k"), c.value) << c.raw;
}

// 0x, 0X and $ read as hex, so 0x1F and $10 give 31 and 16. Blanks around the number are allowed.
// Empty text, trailing letters and values beyond the 32-bit range give the default -9.
TEST(IniDocument, ReadsIntegersOrTheDefault) {
  const struct {
    AnsiString raw;
    std::int32_t value;
  } cases[] = {
      {"12", 12},  {"-5", -5},  {" 42 ", 42}, {"0x1F", 31}, {"0X1f", 31},
      {"$10", 16}, {"abc", -9}, {"", -9},     {"12a", -9},  {"99999999999", -9},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IniDocument::FromBytes("[S]\r\nk=" + c.raw).ReadInteger("S", "k", -9), c.value) << c.raw;
  EXPECT_EQ(IniDocument().ReadInteger("S", "k", -9), -9);
}

// Unchanged bytes come back exactly. Rewriting sNome, found without regard to case, replaces only
// its line and keeps the stored spelling, with no blanks around '='. New keys go after the
// section's last key, before the blank line. A final line with no line end gets CR LF first, and a
// new section goes at the end.
TEST(IniDocument, WritingKeepsEveryOtherByte) {
  // Comments, odd line ends, key spelling and bytes of every kind survive.
  const AnsiString before = "; note\n[Config]\r\nsNome = old\r\nOther=\xFF\x81\x90\r\n\r\n[Fonte]\niCanal=3";
  IniDocument ini = IniDocument::FromBytes(before);
  EXPECT_EQ(ini.ToBytes(), before);
  ini.WriteString("CONFIG", "snome", "new");
  ini.WriteString("Config", "sKbps", "148");
  ini.WriteInteger("Fonte", "iModo", -1);
  ini.WriteString("Novo", "k", "v");
  EXPECT_EQ(ini.ToBytes(),
            "; note\n[Config]\r\nsNome=new\r\nOther=\xFF\x81\x90\r\nsKbps=148\r\n\r\n"
            "[Fonte]\niCanal=3\r\niModo=-1\r\n[Novo]\r\nk=v\r\n");
}

// Written values keep their quotes and blanks, and a value stops at the first NUL. € is written as
// byte 0x80. One character outside the code page makes ToBytes begin with the UTF-16LE mark, and
// the text still reads back.
TEST(IniDocument, WritesValuesAsTheyStandUpToAZero) {
  IniDocument ini;
  ini.WriteString("S", "quoted", "\"q\"");
  ini.WriteString("S", "blanks", "  b  ");
  ini.WriteString("S", "zero", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
  ini.WriteString("S", "euro", QString::fromUtf8("a€"));
  EXPECT_EQ(ini.ToBytes(), "[S]\r\nquoted=\"q\"\r\nblanks=  b  \r\nzero=ab\r\neuro=a\x80\r\n");
  // A character the code page lacks is kept: the file is then UTF-16LE.
  ini.WriteString("S", "foreign", QString::fromUtf8("a€\u4e2d"));
  EXPECT_TRUE(ini.ToBytes().starts_with("\xFF\xFE"));
  EXPECT_EQ(read(ini.ToBytes(), "S", "foreign"), QString::fromUtf8("a€\u4e2d"));
  EXPECT_EQ(read(ini.ToBytes(), "S", "zero"), "ab");
}

// A UTF-8 mark is skipped only at the very start, and ToBytes drops it.
TEST(IniDocument, AByteOrderMarkIsNoPartOfTheFirstLine) {
  const IniDocument ini = IniDocument::FromBytes("\xEF\xBB\xBF[Config]\r\nsNome=Radio\r\n");
  EXPECT_EQ(ini.ReadString("Config", "sNome", "<missing>"), "Radio");
  EXPECT_EQ(ini.ToBytes(), "[Config]\r\nsNome=Radio\r\n");
  // Only at the very start; elsewhere the bytes are text of the code page.
  EXPECT_EQ(read("[S]\r\nk=\xEF\xBB\xBFv\r\n", "S", "k"), QString::fromUtf8("ï»¿v"));
}

// Value returns the whole unquoted text of 3000 characters. Only ReadString cuts it to 2047.
TEST(IniDocument, AValueIsCutOnlyWhenReadAsAProfileString) {
  const IniDocument ini = IniDocument::FromBytes("[S]\r\nk= \"" + AnsiString(3000, 'x') + "\" \r\n");
  EXPECT_EQ(ini.Value("S", "k"), QString(3000, QLatin1Char('x')));
  EXPECT_EQ(ini.ReadString("S", "k", ""), QString(2047, QLatin1Char('x')));
}

// The first section of a name and the first key of a name in it count, as
// lines are added before, inside and after them.
TEST(IniDocument, TheFirstSectionAndKeyOfANameCountWhateverIsAdded) {
  // "k=outside" lies before any section. [A] and [a] share a name, so the first one counts, and in
  // it k=1 counts over K=2. The key new exists only under [a], so A has no new. The rewritten k
  // keeps its LF line end, while added lines end in CR LF. KeyNames lists the first [A]'s keys
  // once each.
  IniDocument ini = IniDocument::FromBytes("k=outside\n[A]\nk=1\nK=2\n[B]\nx=1\n[a]\nk=3\nnew=3\n");
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  EXPECT_EQ(ini.ReadString("A", "new", "<missing>"), "<missing>");
  ini.WriteString("A", "new", "a");
  ini.WriteString("B", "y", "b");
  ini.WriteString("A", "k", "one");
  ini.WriteString("C", "z", "c");
  ini.WriteString("B", "x", "bx");
  EXPECT_EQ(ini.ToBytes(), "k=outside\n[A]\nk=one\nK=2\nnew=a\r\n[B]\nx=bx\ny=b\r\n[a]\nk=3\nnew=3\n[C]\r\nz=c\r\n");
  std::vector<QString> names = ini.KeyNames("a");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<QString>{"k", "new"}));
  EXPECT_TRUE(ini.KeyNames("none").empty());
}
