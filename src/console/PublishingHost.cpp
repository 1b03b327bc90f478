/*
 * Holds one process-wide override of the publishing host; while it is empty, kPublishingHost is
 * given instead, read as Latin-1.
 */
#include "console/PublishingHost.h"

#include "console/ServiceConstants.h"

namespace vc::console {
namespace {
UnicodeString& overriddenHost() {
  // A function-local static, built on first use.
  static UnicodeString host;
  return host;
}
}  // namespace

UnicodeString PublishingHost() {
  if (!overriddenHost().isEmpty()) return overriddenHost();
  return QString::fromLatin1(kPublishingHost);
}

void OverridePublishingHost(const UnicodeString& host) { overriddenHost() = host; }

}  // namespace vc::console
