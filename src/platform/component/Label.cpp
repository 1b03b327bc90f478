#include "platform/component/Label.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TLabel, TGraphicControl, CaptionProperty())

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner, new QLabel) {
  Label()->setTextFormat(Qt::PlainText);
  SetAlignment(taLeftJustify);
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Label()->setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitText();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  ApplyColor();
}

void TLabel::ApplyCaption() {
  Label()->setText(Caption());
  FitText();
}

void TLabel::ApplyFont() {
  TGraphicControl::ApplyFont();
  FitText();
}

void TLabel::ApplyColor() {
  if (transparent_)
    Label()->setAutoFillBackground(false);
  else
    TGraphicControl::ApplyColor();
}

void TLabel::FitText() {
  if (!autoSize_) return;
  const QSize size = Label()->sizeHint();
  SetBounds(Left(), Top(), size.width(), size.height());
}

}  // namespace vc::platform
