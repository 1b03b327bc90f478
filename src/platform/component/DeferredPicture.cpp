/*
 * Reads a file-backed picture on its first request and keeps the pixmap.
 */
#include "platform/component/DeferredPicture.h"

#include "platform/resource/PngPicture.h"

namespace vc::platform {

DeferredPicture DeferredPicture::FromFile(const QString& file) {
  DeferredPicture picture;
  picture.file_ = file;
  return picture;
}

const QPixmap& DeferredPicture::Pixmap() const {
  if (!file_.isEmpty()) {
    pixmap_ = ReadPngPixmap(file_);
    // Clearing the file name makes later calls return the kept pixmap without reading the file
    // again, even when the read produced an empty pixmap.
    file_.clear();
  }
  return pixmap_;
}

}  // namespace vc::platform
