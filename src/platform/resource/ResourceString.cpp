/*
 * Routes every resource-string read through a replaceable loader held in an atomic function
 * pointer. The default loader returns an inline text or looks the identifier up in the program's
 * table.
 */
#include "platform/resource/ResourceString.h"

#include <atomic>

#include "platform/resource/ProgramStringTable.h"

namespace vc::platform {
namespace {
// Identifiers at or above this value are read as text addresses. The value 64001, for example, is
// looked up in the table.
constexpr std::uintptr_t kFirstAddress = 65536;
constexpr int kLoaderBufferSize = 1024;

// Constant-initialised, so the hook is valid through every static
// constructor and destructor of the program.
constinit std::atomic<ResStringLoader> gLoader{&PlatformLoadResString};
}  // namespace

// HInstance points at itself, which gives a unique non-null handle. Records hold &HInstance, and
// dereferencing that yields the same value again.
const ModuleHandle HInstance = &HInstance;

AnsiString LoadStringA(ModuleHandle module, std::uint32_t identifier, int bufferSize) {
  // Only the program's own handle is served. Any other module, or a size of zero or less, gives an
  // empty text.
  if (module != HInstance || bufferSize <= 0) return {};
  const auto& table = ProgramStringTable();
  const auto found = table.find(identifier);
  if (found == table.end()) return {};
  // With bufferSize 1024, at most 1023 characters are kept. With bufferSize 1, the result is
  // empty.
  return found->second.substr(0, static_cast<std::size_t>(bufferSize - 1));
}

void PlatformLoadResString(const ResStringRec* rec, AnsiString& text) {
  // A null record leaves text as the caller passed it.
  if (rec == nullptr) return;
  if (rec->Identifier >= kFirstAddress) {
    text = reinterpret_cast<const char*>(rec->Identifier);
    return;
  }
  // The record's module reference is dereferenced, so a table-backed record must point at a live
  // handle.
  text = LoadStringA(*rec->Module, static_cast<std::uint32_t>(rec->Identifier), kLoaderBufferSize);
}

AnsiString LoadResString(const ResStringRec* rec) {
  AnsiString text;
  // The loader is read once per call. A concurrent swap makes this call use either the old loader
  // or the new one.
  CurrentResStringLoader()(rec, text);
  return text;
}

ResStringLoader CurrentResStringLoader() { return gLoader.load(std::memory_order_acquire); }

ResStringLoader SetResStringLoader(ResStringLoader newLoader) {
  // Null restores the default, so the stored loader is never null and LoadResString() can call it
  // without checking.
  return gLoader.exchange(newLoader ? newLoader : &PlatformLoadResString, std::memory_order_acq_rel);
}

}  // namespace vc::platform
