#pragma once
// The program's own string table: the resource strings of the program and of
// the class library it stands on, in code page 1252.
#include "platform/resource/ResourceString.h"

namespace vc::platform {

// "Unable to write to %s" (the INI file could not be written).
extern const ResStringRec SIniFileWriteError;
// "Cannot open file "%s"" (a file that is there could not be read).
extern const ResStringRec SFOpenError;
// "Cannot perform this operation on an empty dataset".
extern const ResStringRec SDataSetEmpty;
// "Cannot perform this operation on a closed dataset".
extern const ResStringRec SDataSetClosed;
// "Cannot perform this operation on an open dataset".
extern const ResStringRec SDataSetOpen;
// "Dataset not in edit or insert mode".
extern const ResStringRec SNotEditing;
// "Field '%s' not found".
extern const ResStringRec SFieldNotFound;
// "List index out of bounds (%d)".
extern const ResStringRec SListIndexError;
// "A component named %s already exists".
extern const ResStringRec SDuplicateName;
// "Property is read-only".
extern const ResStringRec SReadOnlyProperty;
// "Invalid class typecast".
extern const ResStringRec SInvalidCast;
// "'%s' is not a valid integer value".
extern const ResStringRec SInvalidInteger;
// A user name that cannot name the encoder configuration file.
extern const ResStringRec SEncoderConfigName;

}  // namespace vc::platform
