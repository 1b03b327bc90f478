/*
 * Windows-style module calls over ResourceModule. Each HMODULE is a heap ResourceModule released
 * from its unique_ptr here and deleted again by FreeLibrary().
 */
#include "platform/resource/Modules.h"

#include "platform/core/CodePage1252.h"

namespace vc::platform {

HMODULE LoadLibraryExA(const UnicodeString& fileName, std::nullptr_t, std::uint32_t flags) {
  // Any flags without LOAD_LIBRARY_AS_DATAFILE, DONT_RESOLVE_DLL_REFERENCES alone among them, give
  // null.
  if (!(flags & LOAD_LIBRARY_AS_DATAFILE)) return nullptr;
  return ResourceModule::FromFile(fileName).release();
}

HRSRC FindResourceA(HMODULE module, const AnsiString& name, std::uint16_t type) {
  if (module == nullptr) return nullptr;
  // The name is turned from code page 1252 into Unicode before the case-insensitive comparison.
  return module->Find(type, FromCodePage1252(name));
}

const std::byte* LoadResource(HMODULE module, HRSRC resource) {
  if (module == nullptr || resource == nullptr) return nullptr;
  // This points into the module's own bytes, so it is valid only until FreeLibrary().
  return module->Data(*resource).data();
}

std::uint32_t SizeofResource(HMODULE module, HRSRC resource) {
  if (module == nullptr || resource == nullptr) return 0;
  return resource->size;
}

bool FreeLibrary(HMODULE module) {
  if (module == nullptr) return false;
  delete module;
  return true;
}

}  // namespace vc::platform
