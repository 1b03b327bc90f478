#pragma once
#include <QPixmap>
#include <QString>

namespace vc::platform {

// A picture given at once, or as the PNG file to read it from when it is first
// drawn: a picture that is never shown is never decoded.
class DeferredPicture {
 public:
  DeferredPicture() = default;
  DeferredPicture(const QPixmap& pixmap) : pixmap_(pixmap) {}  // NOLINT: a picture stands for itself
  static DeferredPicture FromFile(const QString& file);

  // The picture, read from its file the first time it is asked for.
  const QPixmap& Pixmap() const;

 private:
  mutable QString file_;
  mutable QPixmap pixmap_;
};

}  // namespace vc::platform
