#pragma once
#include <QPixmap>

#include "platform/component/Control.h"

namespace vc::platform {

// Shows a picture, at its own size or stretched to the control.
class TImage : public TGraphicControl {
  VC_CLASS(TImage)

 public:
  explicit TImage(TComponent* owner);

  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 private:
  void ShowPicture();

  QPixmap picture_;
  bool stretch_ = false;
};

// The editor suite's image: the same control under its own class name.
class TcxImage : public TImage {
  VC_CLASS(TcxImage)

 public:
  using TImage::TImage;
};

}  // namespace vc::platform
