#pragma once
// Who makes the program, as the error log's banner and the about text name it.
#include <QStringList>

#include "platform/core/Text.h"

namespace vc::console {

inline const UnicodeString kMakerName = QStringLiteral("Halvo Zoduzidi");

// Telephone and e-mail; street address; postal code, city and state.
QStringList MakerContactLines();

}  // namespace vc::console
