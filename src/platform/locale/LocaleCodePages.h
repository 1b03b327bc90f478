#pragma once
#include <cstdint>
#include <optional>

namespace vc::platform {

// A Windows locale identifier.
using LCID = std::uint32_t;

// The default ANSI code page of a Windows locale: 0 for a locale whose texts
// have no ANSI code page (Unicode only), none for a locale the system does not
// know. Sort-order variants of a locale answer as the locale itself.
std::optional<int> DefaultAnsiCodePage(LCID locale);

}  // namespace vc::platform
