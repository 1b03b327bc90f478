/*
 * Shows a pixmap in a QLabel that is made at once, with a default size of 105 by 105. Each change
 * of picture or stretch reapplies both settings.
 */
#include "platform/component/Image.h"

#include <QLabel>

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TImage, TGraphicControl)

VC_DEFINE_CLASS(TcxImage, TImage)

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
  // Scaled contents stretch the pixmap to the label's size; without stretching, the pixmap keeps
  // its own size in the top-left corner.
  label->setScaledContents(stretch_);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setPixmap(picture_);
}

}  // namespace vc::platform
