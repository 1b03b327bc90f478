#pragma once
// Files that exist and can be read but hold nothing a player can play, as
// an operator's list may name them.
#include <QString>

namespace vc::test {

// `bytes` bytes of plain text, whatever the file's name says.
[[nodiscard]] bool WriteTextFile(const QString& path, int bytes);

// A file of no bytes at all.
[[nodiscard]] bool WriteEmptyFile(const QString& path);

// A well-formed Matroska file whose only track is video of a codec id that
// no decoder knows, with a few frames of it.
[[nodiscard]] bool WriteMatroskaOfUnknownCodec(const QString& path);

}  // namespace vc::test
