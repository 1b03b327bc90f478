#pragma once
#include "platform/core/Text.h"

namespace vc::console {

// The host that the encoder pushes the stream to: kPublishingHost unless a
// test has pointed it at a server of its own.
UnicodeString PublishingHost();

// Points PublishingHost() at another host (tests); an empty text restores it.
void OverridePublishingHost(const UnicodeString& host);

}  // namespace vc::console
