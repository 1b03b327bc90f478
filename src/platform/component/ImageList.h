#pragma once
#include <QPixmap>
#include <vector>

#include "platform/component/Component.h"

namespace vc::platform {

// Pictures of one size, addressed by index (menu entries' images).
class TImageList : public TComponent {
  VC_CLASS(TImageList)

 public:
  explicit TImageList(TComponent* owner);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  int Count() const { return static_cast<int>(images_.size()); }
  // The picture is scaled to the list's size; returns its index.
  int Add(const QPixmap& image);
  // None for an index outside the list.
  QPixmap Image(int index) const;

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<QPixmap> images_;
};

}  // namespace vc::platform
