/*
 * Keeps an ordered list of pictures at one size: Add stores each picture at the list's width and
 * height and returns its index, and Image hands it back by that index.
 */
#include "platform/component/ImageList.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TImageList, TComponent)

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

void TImageList::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int TImageList::Add(const QPixmap& image) {
  // A picture already at the list's size is stored as is; any other is stretched, so a 32x16
  // picture in a 16x16 list loses its aspect. Pictures added before a SetSize keep their old size.
  images_.push_back(image.size() == QSize(width_, height_)
                        ? image
                        : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return Count() - 1;
}

QPixmap TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return {};
  return images_[static_cast<std::size_t>(index)];
}

}  // namespace vc::platform
