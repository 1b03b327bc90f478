#pragma once
// Files that must be plain files: a device, a FIFO, a folder or a file larger
// than the caller's bound is refused before anything is read or written, so
// no such path can block the program or exhaust its memory.
#include <cstdint>
#include <limits>

#include "platform/core/Text.h"

namespace vc {

enum class RegularFileRead { Read, Missing, Refused };

// The file's bytes into `bytes` (Read). Missing when nothing is at the path
// (a link to nothing included); Refused when it is no regular file, is
// larger than `maxBytes` or cannot be read; `bytes` is then empty.
RegularFileRead ReadRegularFile(const UnicodeString& path, AnsiString& bytes,
                                std::int64_t maxBytes = std::numeric_limits<std::int64_t>::max());

// Opens the file for appending when it is a regular file, or creates a new
// one when nothing is at the path (`created` then set); never blocks. The
// descriptor, which the caller closes, or -1 when the path holds anything
// else or cannot be opened.
int OpenRegularFileToAppend(const UnicodeString& path, bool& created);

// True when nothing is at the path, a link to nothing included; a link that
// leads nowhere (a loop) or a path that cannot be looked at is something.
bool NothingAt(const UnicodeString& path);

}  // namespace vc
