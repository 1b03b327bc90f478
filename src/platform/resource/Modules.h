#pragma once
// Modules opened as data and their resources, by the platform's own calls.
#include <cstddef>
#include <cstdint>

#include "platform/core/Text.h"
#include "platform/resource/ResourceModule.h"

namespace vc::platform {

// An open module; FreeLibrary() closes it.
using HMODULE = ResourceModule*;
// A resource found in a module.
using HRSRC = const ResourceEntry*;

constexpr std::uint32_t DONT_RESOLVE_DLL_REFERENCES = 0x1;
constexpr std::uint32_t LOAD_LIBRARY_AS_DATAFILE = 0x2;
constexpr std::uint16_t RT_RCDATA = 10;

// Opens a PE file as data; only loading as a data file is supported, so the
// flags must hold LOAD_LIBRARY_AS_DATAFILE. Null when the file cannot be read
// or is no well-formed PE module.
HMODULE LoadLibraryExA(const UnicodeString& fileName, std::nullptr_t file, std::uint32_t flags);

// The resource of that type with that text name, compared without regard to case.
HRSRC FindResourceA(HMODULE module, const AnsiString& name, std::uint16_t type);

// The first byte of the resource's data, read in place; SizeofResource() gives its length.
const std::byte* LoadResource(HMODULE module, HRSRC resource);
std::uint32_t SizeofResource(HMODULE module, HRSRC resource);

// Closes the module; every pointer into it is invalid afterwards.
bool FreeLibrary(HMODULE module);

}  // namespace vc::platform
