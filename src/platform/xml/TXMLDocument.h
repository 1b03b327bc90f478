#pragma once
// An XML document component: its text lines are parsed into a document when
// it becomes active, and the document can be saved to a file. The saved file
// is the document written back from the parsed tree in UTF-8: element and
// attribute names, attribute values, text (line breaks as they stand, CR
// included), CDATA sections, comments and the declaration as parsed; the
// blanks and line breaks inside tags and outside the root element are the
// writer's (one blank between attributes, none before ">" or "/>"), and so are
// the entity references (">" and "'" bare in attribute values). The bytes are
// always UTF-8, so a declaration should name no other encoding.
#include <memory>

#include "platform/component/Component.h"
#include "platform/component/Exception.h"
#include "platform/component/Strings.h"

namespace pugi {
class xml_document;
}

namespace vc::platform {

// A text that is not well-formed XML; the message is the parser's, with the place.
class EDOMParseError : public Exception {
 public:
  using Exception::Exception;
  UnicodeString ClassName() const override { return QStringLiteral("EDOMParseError"); }
};

// A document operation that cannot be done (no active document, a file that cannot be written).
class EXMLDocError : public Exception {
 public:
  using Exception::Exception;
  UnicodeString ClassName() const override { return QStringLiteral("EXMLDocError"); }
};

class TXMLDocument : public TComponent {
  VC_CLASS(TXMLDocument)

 public:
  explicit TXMLDocument(TComponent* owner);
  ~TXMLDocument() override;

  // The text lines that activation parses; changing them deactivates.
  TStrings* XML() const { return lines_.get(); }

  // Activation parses the lines (raising EDOMParseError and staying inactive
  // when they are not well-formed; no lines make an empty document);
  // deactivation drops the document.
  bool Active() const { return document_ != nullptr; }
  void SetActive(bool active);

  // Writes the active document to `fileName`, replacing a file of that name;
  // raises EXMLDocError when there is no active document or the file cannot be written.
  void SaveToFile(const UnicodeString& fileName) const;

 private:
  std::unique_ptr<TStringList> lines_;
  std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace vc::platform
