#pragma once
// Text types of the platform layer: UTF-16 text for the interface, single-byte
// text (in a code page) where the program's files and the encoder want bytes.
#include <QString>
#include <string>

namespace vc {
using UnicodeString = QString;
using AnsiString = std::string;
}  // namespace vc
