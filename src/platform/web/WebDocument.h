#pragma once
// The loaded document of the browser control as its handlers read it: an
// element by id and that element's value. A lookup that cannot be answered
// raises EOleError, as a late-bound call on the document does.
#include "platform/component/Exception.h"
#include "platform/web/WebEnginePage.h"

namespace vc::platform {

class EOleError : public Exception {
 public:
  using Exception::Exception;
  UnicodeString ClassName() const override { return QStringLiteral("EOleError"); }
};

class TWebElement {
 public:
  explicit TWebElement(const WebDocumentContents::Element& element) : element_(element) {}
  // The element's current value as text; raises when the element has none
  // (an element that is no form control, for example).
  UnicodeString Value() const;

 private:
  const WebDocumentContents::Element& element_;
};

class TWebDocument {
 public:
  explicit TWebDocument(const WebDocumentContents& contents) : contents_(contents) {}
  // The first element with that id; raises when there is none.
  TWebElement GetElementById(const UnicodeString& id) const;

 private:
  const WebDocumentContents& contents_;
};

}  // namespace vc::platform
