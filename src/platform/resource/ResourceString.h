#pragma once
// Resource strings: texts of the program that a loaded language may answer in
// its place. Every resource string of the program is read through
// LoadResString(), which calls the current loader (the program's own string
// table unless a language runtime has hooked it).
#include <cstdint>

#include "platform/core/Text.h"

namespace vc::platform {

// The module handle that a resource-string record refers to.
using ModuleHandle = const void*;

// One resource string: a reference to its module's handle and an identifier.
// An identifier of 65536 or more is the address of a zero-terminated text.
struct ResStringRec {
  const ModuleHandle* Module;
  std::uintptr_t Identifier;
};

using ResStringLoader = void (*)(const ResStringRec* rec, AnsiString& text);

// The handle of the program's own module (its string table).
extern const ModuleHandle HInstance;

// Reads a resource string through the current loader.
AnsiString LoadResString(const ResStringRec* rec);

// The platform's own loader: the address text, else the program's string table
// (at most 1023 characters come back).
void PlatformLoadResString(const ResStringRec* rec, AnsiString& text);

// The string with that identifier from the module's string table, cut to
// bufferSize - 1 characters; empty when the table has none.
AnsiString LoadStringA(ModuleHandle module, std::uint32_t identifier, int bufferSize);

// The loader that LoadResString() calls now, and the way to replace it (null
// puts the platform's own back); the previous loader is returned. Both are
// safe to call while other threads read strings.
ResStringLoader CurrentResStringLoader();
ResStringLoader SetResStringLoader(ResStringLoader loader);

}  // namespace vc::platform
