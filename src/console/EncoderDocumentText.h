#pragma once
#include <string_view>

#include "platform/core/Text.h"

namespace vc::console {

// The encoder document's text form: single-byte text (code page 1252), lines
// indented with blanks, each line ended by one CR and never an LF.
class EncoderDocumentText {
 public:
  // `indent` blanks, the text and the line break.
  EncoderDocumentText& Line(int indent, std::string_view text);
  // A line with a value between two fixed pieces. The value is inserted as XML
  // attribute text: & < > " ' become entity references, so no value can break
  // the markup, and a value without them is copied byte for byte.
  EncoderDocumentText& Line(int indent, std::string_view before, const UnicodeString& value,
                            std::string_view after);
  EncoderDocumentText& EmptyLine();
  // A line left open: the next piece continues it unless Break() ends it.
  EncoderDocumentText& OpenLine(int indent, std::string_view text);
  EncoderDocumentText& Break();

  const AnsiString& Text() const { return text_; }

 private:
  EncoderDocumentText& Indent(int indent);
  AnsiString text_;
};

}  // namespace vc::console
