#pragma once
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace vc::platform {

// A large picture packed at build time as ready premultiplied pixels, so the
// program shows it straight from its read-only data: decoding a PNG of the
// window's size costs more than the rest of the window's frame. The pixels
// are in the byte order of the machine that builds (and runs) the program.
QByteArray PackPicture(const QImage& picture);

// The packed picture compiled in under `resourcePath` (kept uncompressed);
// null when the resource is missing or is not a packed picture.
QPixmap PackedPicture(const QString& resourcePath);

}  // namespace vc::platform
