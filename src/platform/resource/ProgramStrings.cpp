/*
 * Defines the program's resource-string records, each pointing at HInstance with an identifier. It
 * also defines the table, keyed by those same records' Identifier fields, that LoadStringA()
 * reads. Keying by the records keeps each record and its text from drifting apart.
 */
#include "platform/resource/ProgramStrings.h"

#include "platform/resource/ProgramStringTable.h"

namespace vc::platform {

// The identifiers stay below 65536, so PlatformLoadResString() looks them up in the table rather
// than reading them as text addresses.
const ResStringRec SIniFileWriteError{&HInstance, 64001};
const ResStringRec SDataSetEmpty{&HInstance, 64002};
const ResStringRec SDataSetClosed{&HInstance, 64003};
const ResStringRec SNotEditing{&HInstance, 64004};
const ResStringRec SFieldNotFound{&HInstance, 64005};
const ResStringRec SListIndexError{&HInstance, 64006};
const ResStringRec SDuplicateName{&HInstance, 64007};
const ResStringRec SReadOnlyProperty{&HInstance, 64008};
const ResStringRec SInvalidCast{&HInstance, 64009};
const ResStringRec SDataSetOpen{&HInstance, 64010};
const ResStringRec SInvalidInteger{&HInstance, 64011};
const ResStringRec SEncoderConfigName{&HInstance, 64012};
const ResStringRec SFOpenError{&HInstance, 64101};

const std::map<std::uint32_t, AnsiString>& ProgramStringTable() {
  // A function-local static is built once, on the first call. The language makes that first
  // initialisation safe when several threads call at once.
  static const std::map<std::uint32_t, AnsiString> table{
      {SIniFileWriteError.Identifier, "Unable to write to %s"},
      {SDataSetEmpty.Identifier, "Cannot perform this operation on an empty dataset"},
      {SDataSetClosed.Identifier, "Cannot perform this operation on a closed dataset"},
      {SNotEditing.Identifier, "Dataset not in edit or insert mode"},
      {SFieldNotFound.Identifier, "Field '%s' not found"},
      {SListIndexError.Identifier, "List index out of bounds (%d)"},
      {SDuplicateName.Identifier, "A component named %s already exists"},
      {SReadOnlyProperty.Identifier, "Property is read-only"},
      {SInvalidCast.Identifier, "Invalid class typecast"},
      {SDataSetOpen.Identifier, "Cannot perform this operation on an open dataset"},
      {SInvalidInteger.Identifier, "'%s' is not a valid integer value"},
      {SFOpenError.Identifier, "Cannot open file \"%s\""},
      // The console's own texts are Portuguese, in code page 1252.
      {SEncoderConfigName.Identifier,
       "O usu\xE1rio \"%s\" n\xE3o pode dar nome ao arquivo de configura\xE7\xE3o da transmiss\xE3o: "
       "informe um usu\xE1rio sem \"/\", \"\\\" ou \"..\" e que n\xE3o comece com \".\"."},
  };
  // The reference stays valid until static destruction.
  return table;
}

}  // namespace vc::platform
