#pragma once
#include "platform/core/Text.h"

namespace vc {

// The folder of the program's executable, ending with the path delimiter. The
// settings file, the error log, the encoder document and the language file
// live there.
UnicodeString ProgramFolder();

// The full path of the running executable.
UnicodeString ProgramPath();

// Points ProgramFolder() at another folder (tests); an empty text restores it.
void OverrideProgramFolder(const UnicodeString& folder);

}  // namespace vc
