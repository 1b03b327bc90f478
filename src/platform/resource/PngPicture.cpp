/*
 * Reads PNG files with the format fixed to "png" and auto-detection turned off, so only Qt's PNG
 * handler is consulted.
 */
#include "platform/resource/PngPicture.h"

#include <QImageReader>

namespace vc::platform {

namespace {

class PngReader : public QImageReader {
 public:
  // Without this, a file the PNG handler fails on would be offered to the other image plug-ins.
  explicit PngReader(const QString& file) : QImageReader(file, "png") { setAutoDetectImageFormat(false); }
};

}  // namespace

QImage ReadPng(const QString& file) { return PngReader(file).read(); }

QPixmap ReadPngPixmap(const QString& file) { return QPixmap::fromImage(ReadPng(file)); }

QSize PngSize(const QString& file) { return PngReader(file).size(); }

}  // namespace vc::platform
