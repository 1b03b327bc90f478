/*
 * Overrides the program folder with the temporary folder path, which ends in '/', and passes an
 * empty QString when the object is destroyed.
 */
#include "support/TempFolder.h"

#include "platform/core/ProgramFolder.h"

namespace vc::test {
TempProgramFolder::TempProgramFolder() { OverrideProgramFolder(path()); }
TempProgramFolder::~TempProgramFolder() { OverrideProgramFolder(QString()); }
}  // namespace vc::test
