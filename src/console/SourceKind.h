#pragma once
#include "platform/core/Text.h"

namespace vc::console {

// The source kind setting sTipoEntradaDados: "D" capture devices, "A" the
// file list; compared exactly, so every other text, the empty text and
// lower-case letters included, is the screen.
enum class SourceKind { Devices, FileList, Screen };

inline SourceKind SourceKindOf(const UnicodeString& kind) {
  if (kind == QLatin1String("D")) return SourceKind::Devices;
  if (kind == QLatin1String("A")) return SourceKind::FileList;
  return SourceKind::Screen;
}

}  // namespace vc::console
