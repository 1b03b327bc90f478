/*
 * Answers element and value lookups from the contents read when the document completed, raising
 * EOleError where the lookup fails.
 */
#include "platform/web/WebDocument.h"

namespace vc::platform {

UnicodeString TWebElement::Value() const {
  if (!element_.value) throw EOleError(QStringLiteral("Method 'Value' not supported by automation object"));
  return *element_.value;
}

TWebElement TWebDocument::GetElementById(const UnicodeString& id) const {
  // Scans in document order, so a repeated id yields its first element.
  for (const WebDocumentContents::Element& element : contents_.elements)
    if (element.id == id) return TWebElement(element);
  throw EOleError(QStringLiteral("Element not found: %1").arg(id));
}

}  // namespace vc::platform
