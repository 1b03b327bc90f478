#pragma once
#include "platform/core/Text.h"

namespace vc::platform {

// Puts `bytes` in place of the file at `path` so that the file holds either
// its old content or the new one at every moment, a crash included: the new
// content goes to a fresh file beside it (readable and writable by its owner
// alone), reaches the disk, and one rename replaces the old file. A path that
// is a symbolic link keeps the link: the file it points to is replaced. The
// fresh files that earlier writers left behind when they were killed are
// removed first. On failure the old file stays as it was and false comes back.
bool ReplaceFileContents(const UnicodeString& path, const AnsiString& bytes);

// The whole content of the file; empty when nothing is at the path. False when
// something is there but it cannot be read or is no regular file.
bool ReadFileContents(const UnicodeString& path, AnsiString& bytes);

}  // namespace vc::platform
