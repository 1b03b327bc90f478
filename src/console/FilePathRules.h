#pragma once
// What the file list editor asks of a typed path: whether it is blank, whether
// it names a file, and the folder a browse for it starts in.
#include "platform/core/Text.h"

namespace vc::console {

// Nothing but characters of codes 0 to 32 (blanks and control characters).
bool IsBlankPath(const UnicodeString& path);

// The path, exactly as given, names an existing file; a folder does not count.
bool NamesExistingFile(const UnicodeString& path);

// Everything up to and including the path's last "/", "\" or ":"; empty when
// it has none of them.
UnicodeString FolderPart(const UnicodeString& path);

}  // namespace vc::console
