/*
 * Exercises TXMLDocument by filling its XML() line list, parsing it with SetActive(true) and
 * comparing the bytes SaveToFile writes. Each test gets its own document and temporary folder from
 * the fixture. The order is always to fill the lines, then activate, then save. Changing the lines
 * afterwards drops the parsed document, so it has to be activated again before saving.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/xml/TXMLDocument.h"

namespace vc::platform {
namespace {

// Lines broken by CR alone, blanks inside tags, a CDATA section, entity
// references and a non-ASCII value: what a saved document keeps of each.
const QString kText = QStringLiteral(
    u"<?xml version=\"1.0\"?>\r\r<Root a=\"1\"\r    b=\"Rádio &amp; &lt;TV&gt; &quot;x&quot;\" >\r"
    u"    <Empty />\r    <Data >\r    </Data>\r    <![CDATA[ <profile x=\"1\"\r  /> ]]>\r</Root>");
// Against kText, the CR-only breaks inside the tag and the blank line after the declaration are
// gone, blanks before ">" and "/>" are dropped, "&gt;" comes out as ">", the accented letter is
// saved as UTF-8 and the CDATA section keeps its breaks; the literal is split after \xA1 so the
// hex escape does not take in the "d" that follows.
const QByteArray kSaved = QByteArray(
    "<?xml version=\"1.0\"?><Root a=\"1\" b=\"R\xC3\xA1"
    "dio &amp; &lt;TV> &quot;x&quot;\">\r"
    "    <Empty/>\r    <Data>\r    </Data>\r    <![CDATA[ <profile x=\"1\"\r  /> ]]>\r</Root>");

// A file that cannot be opened reads as empty, the same as an empty file, so
// NoLinesMakeAnEmptyDocument checks that the file exists on its own.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class XMLDocumentTest : public ::testing::Test {
 protected:
  TXMLDocument xml{nullptr};
  QTemporaryDir folder;
};

TEST_F(XMLDocumentTest, SavesWhatItParsedKeepingLineBreaksTextAndCData) {
  xml.XML()->Clear();
  xml.XML()->Add(kText);
  xml.SetActive(true);
  const QString path = folder.filePath(QStringLiteral("doc.xml"));
  xml.SaveToFile(path);
  xml.SetActive(false);
  EXPECT_EQ(ReadAll(path), kSaved);
}

TEST_F(XMLDocumentTest, SavingReplacesTheFile) {
  const QString path = folder.filePath(QStringLiteral("doc.xml"));
  // The second document is shorter, so any tail of the first one left in the file would show.
  for (const char* root : {"<First>a long first document</First>", "<B/>"}) {
    xml.XML()->Clear();
    xml.XML()->Add(QString::fromLatin1(root));
    xml.SetActive(true);
    xml.SaveToFile(path);
    xml.SetActive(false);
  }
  EXPECT_EQ(ReadAll(path), QByteArray("<B/>"));
}

TEST_F(XMLDocumentTest, NoLinesMakeAnEmptyDocument) {
  // With no lines added, activation succeeds and the save writes a zero-byte file.
  xml.SetActive(true);
  const QString path = folder.filePath(QStringLiteral("empty.xml"));
  xml.SaveToFile(path);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(ReadAll(path).isEmpty());
}

TEST_F(XMLDocumentTest, TextThatDoesNotParseRaisesTheParsersMessage) {
  // An unclosed element, a bare ampersand, no markup, two roots and text after the root must each
  // raise, and the document must stay inactive.
  for (const char* text : {"<Root>\r<Open></Root>", "<Root a=\"x & y\"/>", "no markup", "<A/><B/>", "<A/>text"}) {
    SCOPED_TRACE(text);
    xml.XML()->Clear();
    xml.XML()->Add(QString::fromLatin1(text));
    try {
      xml.SetActive(true);
      ADD_FAILURE() << "parsed";
    } catch (const EDOMParseError& e) {
      EXPECT_FALSE(e.Message().isEmpty());
    }
    EXPECT_FALSE(xml.Active());
  }
}

TEST_F(XMLDocumentTest, ChangedLinesDropTheParsedDocument) {
  xml.XML()->Add(QStringLiteral("<Old/>"));
  xml.SetActive(true);
  // Changing the lines must drop the parse, and the save that follows must reflect the new lines
  // only.
  xml.XML()->Clear();
  xml.XML()->Add(QStringLiteral("<New/>"));
  EXPECT_FALSE(xml.Active());
  xml.SetActive(true);
  const QString path = folder.filePath(QStringLiteral("doc.xml"));
  xml.SaveToFile(path);
  EXPECT_EQ(ReadAll(path), QByteArray("<New/>"));
}

TEST_F(XMLDocumentTest, SavingRaisesWhenItCannot) {
  // Saving raises when the document is inactive, when the folder is missing, and when the path
  // names a folder.
  EXPECT_THROW(xml.SaveToFile(folder.filePath(QStringLiteral("inactive.xml"))), EXMLDocError);
  xml.XML()->Add(QStringLiteral("<A/>"));
  xml.SetActive(true);
  EXPECT_THROW(xml.SaveToFile(folder.filePath(QStringLiteral("no-such-folder/doc.xml"))), EXMLDocError);
  EXPECT_THROW(xml.SaveToFile(folder.path()), EXMLDocError);  // a folder of that name
}

}  // namespace
}  // namespace vc::platform
