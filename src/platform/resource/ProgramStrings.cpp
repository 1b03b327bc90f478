#include "platform/resource/ProgramStrings.h"

#include "platform/resource/ProgramStringTable.h"

namespace vc::platform {

const ResStringRec SIniFileWriteError{&HInstance, 64001};
const ResStringRec SDataSetEmpty{&HInstance, 64002};

const std::map<std::uint32_t, AnsiString>& ProgramStringTable() {
  static const std::map<std::uint32_t, AnsiString> table{
      {SIniFileWriteError.Identifier, "Unable to write to %s"},
      {SDataSetEmpty.Identifier, "Cannot perform this operation on an empty dataset"},
  };
  return table;
}

}  // namespace vc::platform
