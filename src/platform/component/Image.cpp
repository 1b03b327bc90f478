#include "platform/component/Image.h"

#include <QLabel>

#include "platform/component/MetaClass.h"

namespace vc::platform {

const TMetaClass& TImage::StaticClass() {
  static const TMetaClass cls("TImage", &TGraphicControl::StaticClass());
  return cls;
}

const TMetaClass& TcxImage::StaticClass() {
  static const TMetaClass cls("TcxImage", &TImage::StaticClass());
  return cls;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner, new QLabel) { SetBounds(0, 0, 105, 105); }

void TImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  ShowPicture();
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  ShowPicture();
}

void TImage::ShowPicture() {
  auto* label = static_cast<QLabel*>(Widget());
  label->setScaledContents(stretch_);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setPixmap(picture_);
}

}  // namespace vc::platform
