#pragma once
#include "platform/core/Text.h"

namespace vc::platform {

// Puts `bytes` in place of the file at `path` so that the file holds either
// its old content or the new one at every moment, a crash included: the new
// content goes to a fresh file beside it (readable and writable by its owner
// alone), reaches the disk, and one rename replaces the old file. On failure
// the old file stays as it was and false comes back.
bool ReplaceFileContents(const UnicodeString& path, const AnsiString& bytes);

// The whole content of the file; empty when it does not exist. False when it
// exists but cannot be read.
bool ReadFileContents(const UnicodeString& path, AnsiString& bytes);

}  // namespace vc::platform
