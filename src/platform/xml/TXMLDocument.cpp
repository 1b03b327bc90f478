#include "platform/xml/TXMLDocument.h"

#include <QSaveFile>
#include <QXmlStreamReader>
#include <pugixml.hpp>
#include <sstream>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

// Everything the text holds is kept: whitespace-only text, CR line breaks
// (no end-of-line conversion) and attribute values as written.
constexpr unsigned kParseOptions =
    (pugi::parse_full | pugi::parse_ws_pcdata) & ~(pugi::parse_eol | pugi::parse_wconv_attribute);

// Written back as parsed: no indentation added, the parsed declaration only.
constexpr unsigned kSaveOptions = pugi::format_raw | pugi::format_no_declaration;

// pugixml builds the tree but lets some ill-formed text through (a bare "&",
// text beside the root element, a second root); Qt's reader checks first.
void CheckWellFormed(const UnicodeString& text) {
  QXmlStreamReader reader(text);
  while (!reader.atEnd()) reader.readNext();
  if (reader.hasError())
    throw EDOMParseError(QStringLiteral("%1 (line %2, column %3)")
                             .arg(reader.errorString())
                             .arg(reader.lineNumber())
                             .arg(reader.columnNumber()));
}

}  // namespace

VC_DEFINE_CLASS(TXMLDocument, TComponent)

// New lines make the document parsed from the old ones go.
TXMLDocument::TXMLDocument(TComponent* owner) : TComponent(owner), lines_(std::make_unique<TStringList>()) {
  lines_->OnChange = [this] { document_.reset(); };
}

TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::SetActive(bool active) {
  if (!active) {
    document_.reset();
    return;
  }
  if (Active()) return;
  auto document = std::make_unique<pugi::xml_document>();
  if (lines_->Count() == 0) {  // no lines: an empty document
    document_ = std::move(document);
    return;
  }
  const UnicodeString lines = lines_->Text();
  CheckWellFormed(lines);
  const QByteArray text = lines.toUtf8();
  const pugi::xml_parse_result result = document->load_buffer(text.constData(), static_cast<std::size_t>(text.size()),
                                                              kParseOptions, pugi::encoding_utf8);
  if (!result) throw EDOMParseError(QString::fromUtf8(result.description()));
  document_ = std::move(document);
}

void TXMLDocument::SaveToFile(const UnicodeString& fileName) const {
  if (!Active()) throw EXMLDocError(QStringLiteral("No active document"));
  std::ostringstream out;
  document_->save(out, "", kSaveOptions, pugi::encoding_utf8);
  const std::string bytes = out.str();
  QSaveFile file(fileName);
  const bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) && file.commit();
  if (!written)
    throw EXMLDocError(QStringLiteral("The file \"%1\" cannot be written: %2").arg(fileName, file.errorString()));
}

}  // namespace vc::platform
