#pragma once
// The program's own string table: the resource strings of the program and of
// the class library it stands on, in code page 1252.
#include "platform/resource/ResourceString.h"

namespace vc::platform {

// "Unable to write to %s" (the INI file could not be written).
extern const ResStringRec SIniFileWriteError;
// "Cannot perform this operation on an empty dataset".
extern const ResStringRec SDataSetEmpty;

}  // namespace vc::platform
