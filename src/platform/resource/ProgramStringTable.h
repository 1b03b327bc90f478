#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Text.h"

namespace vc::platform {
// Identifier to text, the string table linked into the program.
const std::map<std::uint32_t, AnsiString>& ProgramStringTable();
}  // namespace vc::platform
