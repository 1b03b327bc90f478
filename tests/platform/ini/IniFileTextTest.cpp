// Settings files as text editors save them: code page 1252, or Unicode with a
// byte-order mark (UTF-16 in either byte order, UTF-8). Each is read as its
// text; each is written back in the code page, unless its text holds a
// character the code page has not.
#include <gtest/gtest.h>

#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFileText.h"
#include "support/Utf16Text.h"

using vc::AnsiString;
using vc::platform::IniDocument;
using vc::platform::IniFileBytes;
using vc::platform::IniFileText;

namespace {

AnsiString utf16Le(const QString& text) { return vc::test::Utf16WithMark(text).toStdString(); }
AnsiString utf16Be(const QString& text) { return vc::test::Utf16WithMark(text, true).toStdString(); }
AnsiString utf8WithMark(const QString& text) { return "\xEF\xBB\xBF" + text.toUtf8().toStdString(); }

// An operator's settings, with CR LF line ends as the editors write them.
const QString kSettings = QStringLiteral(
    u"[Config]\r\nsNome=Rádio Ação – São João\r\nsUsuario=joão.conceição\r\n"
    u"[Fonte]\r\niNoArquivos=1\r\nsEnderecoArq0=/vídeos/Coração €.mp4\r\nsEnderecoArq1=/m/último.wmv\r\n");
// The same in code page 1252, byte for byte from its table.
const AnsiString kSettings1252 =
    "[Config]\r\nsNome=R\xE1" "dio A\xE7\xE3o \x96 S\xE3o Jo\xE3o\r\n"
    "sUsuario=jo\xE3o.concei\xE7\xE3o\r\n"
    "[Fonte]\r\niNoArquivos=1\r\nsEnderecoArq0=/v\xED" "deos/Cora\xE7\xE3o \x80.mp4\r\n"
    "sEnderecoArq1=/m/\xFAltimo.wmv\r\n";

void expectOperatorsSettings(const IniDocument& ini, const std::string& encoding) {
  EXPECT_EQ(ini.ReadString("Config", "sNome", "<missing>"), QStringLiteral(u"Rádio Ação – São João"))
      << encoding;
  EXPECT_EQ(ini.ReadString("Config", "sUsuario", "<missing>"), QStringLiteral(u"joão.conceição")) << encoding;
  EXPECT_EQ(ini.ReadInteger("Fonte", "iNoArquivos", -7), 1) << encoding;
  EXPECT_EQ(ini.ReadString("Fonte", "sEnderecoArq0", "<missing>"), QStringLiteral(u"/vídeos/Coração €.mp4"))
      << encoding;
  EXPECT_EQ(ini.ReadString("Fonte", "sEnderecoArq1", "<missing>"), QStringLiteral(u"/m/último.wmv")) << encoding;
}

const struct Encoding {
  const char* name;
  AnsiString (*encode)(const QString&);
} kUnicodeEncodings[] = {
    {"UTF-16LE", utf16Le},
    {"UTF-16BE", utf16Be},
    {"UTF-8", utf8WithMark},
};

}  // namespace

TEST(IniFileText, EachEncodingIsReadAsItsTextAndWrittenBackInTheCodePage) {
  for (const Encoding& encoding : kUnicodeEncodings) {
    const IniDocument ini = IniDocument::FromBytes(encoding.encode(kSettings));
    expectOperatorsSettings(ini, encoding.name);
    EXPECT_EQ(ini.ToBytes(), kSettings1252) << encoding.name;
  }
  const IniDocument ini = IniDocument::FromBytes(kSettings1252);
  expectOperatorsSettings(ini, "1252");
  EXPECT_EQ(ini.ToBytes(), kSettings1252);
}

// A character the code page has not ("Ł", and one beyond UTF-16's first
// plane) is kept: such a file is written back as UTF-16LE with its mark.
TEST(IniFileText, TextOutsideTheCodePageIsWrittenAsUtf16AndComesBackWhole) {
  const QString name = QStringLiteral(u"Rádio Łódź \U0001F3B5");
  const QString file = QStringLiteral(u"[Config]\r\nsNome=") + name + QStringLiteral(u"\r\n");
  for (const Encoding& encoding : kUnicodeEncodings) {
    IniDocument ini = IniDocument::FromBytes(encoding.encode(file));
    EXPECT_EQ(ini.ReadString("Config", "sNome", "<missing>"), name) << encoding.name;
    ini.WriteString("Config", "sKbps", "148");
    const AnsiString written = ini.ToBytes();
    EXPECT_EQ(written, utf16Le(file + QStringLiteral(u"sKbps=148\r\n"))) << encoding.name;
    const IniDocument again = IniDocument::FromBytes(written);
    EXPECT_EQ(again.ReadString("Config", "sNome", "<missing>"), name) << encoding.name;
    EXPECT_EQ(again.ReadString("Config", "sKbps", "<missing>"), "148") << encoding.name;
  }
}

TEST(IniFileText, MarksAloneOddEndsAndBrokenUtf8) {
  const struct {
    const char* what;
    AnsiString bytes;
    QString text;
  } cases[] = {
      {"UTF-16LE mark alone", "\xFF\xFE", ""},
      {"UTF-16BE mark alone", "\xFE\xFF", ""},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", ""},
      // Half a character at the end is no text; what comes before it is read.
      {"UTF-16LE with an odd byte count", utf16Le("[S]\r\nk=v\r\n") + "\x41", "[S]\r\nk=v\r\n"},
      {"UTF-16BE with an odd byte count", utf16Be("[S]\r\nk=v") + AnsiString(1, '\0'), "[S]\r\nk=v"},
      // A second mark is text, as is a mark anywhere but at the start.
      {"UTF-16LE with two marks", utf16Le(QStringLiteral(u"\uFEFF[S]")), QStringLiteral(u"\uFEFF[S]")},
      {"UTF-16LE lone surrogate", utf16Le(QString(QChar(0xD800))), QString(QChar(0xD800))},
      // Bytes after a UTF-8 mark that are no UTF-8: every byte is kept, read
      // as the code page.
      {"UTF-8 mark before code page bytes", "\xEF\xBB\xBFk=Jo\xE3o", QStringLiteral(u"k=João")},
      {"UTF-8 mark before a cut sequence", "\xEF\xBB\xBFk=\xC3", QStringLiteral(u"k=Ã")},
      {"code page bytes that look like UTF-8", "k=\xC3\xA3", QStringLiteral(u"k=Ã£")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IniFileText(c.bytes), c.text) << c.what;
    EXPECT_EQ(IniFileText(IniFileBytes(c.text)), c.text) << c.what;
  }
}

TEST(IniFileText, AKeyReadFromAnyLineEndOfAUtf16File) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    const QString text = QStringLiteral("[Config]%1sNome=Radio%1sKbps=282").arg(QLatin1String(end));
    for (const Encoding& encoding : kUnicodeEncodings) {
      const IniDocument ini = IniDocument::FromBytes(encoding.encode(text));
      EXPECT_EQ(ini.ReadString("Config", "sNome", "<missing>"), "Radio") << encoding.name;
      EXPECT_EQ(ini.ReadInteger("Config", "sKbps", 0), 282) << encoding.name;
      EXPECT_EQ(ini.ToBytes(), text.toStdString()) << encoding.name;
    }
  }
}
