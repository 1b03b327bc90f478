/*
 * Accumulates the encoder document as code page 1252 text, with each line indented by blanks and
 * ended by a carriage return.
 */
#include "console/EncoderDocumentText.h"

#include "platform/core/CodePage1252.h"

namespace vc::console {
namespace {
// A carriage return alone, with no line feed.
constexpr char kLineBreak = '\r';

AnsiString AsAttributeText(const UnicodeString& value) {
  AnsiString escaped;
  // The value is converted to code page 1252 first, then escaped byte by byte, so A&"B becomes
  // A&amp;&quot;B.
  for (const char c : ToCodePage1252(value)) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}
}  // namespace

EncoderDocumentText& EncoderDocumentText::Indent(int indent) {
  text_.append(static_cast<std::size_t>(indent), ' ');
  return *this;
}

// This overload writes its text unescaped; only the value overload escapes.
EncoderDocumentText& EncoderDocumentText::Line(int indent, std::string_view text) {
  return OpenLine(indent, text).Break();
}

EncoderDocumentText& EncoderDocumentText::Line(int indent, std::string_view before,
                                               const UnicodeString& value, std::string_view after) {
  Indent(indent);
  text_ += before;
  text_ += AsAttributeText(value);
  text_ += after;
  return Break();
}

EncoderDocumentText& EncoderDocumentText::EmptyLine() { return Break(); }

// Leaves the line open for the caller to continue or end with Break.
EncoderDocumentText& EncoderDocumentText::OpenLine(int indent, std::string_view text) {
  Indent(indent);
  text_ += text;
  return *this;
}

EncoderDocumentText& EncoderDocumentText::Break() {
  text_ += kLineBreak;
  return *this;
}

}  // namespace vc::console
