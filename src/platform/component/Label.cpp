/*
 * Shows read-only text in a QLabel and, while AutoSize is on, resizes the control to the text's
 * size hint whenever the caption, font or AutoSize changes. Setters store their value first and
 * touch the widget only once it exists; WidgetMade then applies the stored text format and
 * alignment.
 */
#include "platform/component/Label.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TLabel, TGraphicControl, CaptionProperty())

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner, [] { return new QLabel; }) {}

void TLabel::WidgetMade() {
  // Plain text, so a caption containing markup is shown literally.
  Label()->setTextFormat(Qt::PlainText);
  ShowAlignment();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  if (HandleAllocated()) ShowAlignment();
}

void TLabel::ShowAlignment() { Label()->setAlignment(HorizontalAlignment(alignment_) | Qt::AlignTop); }

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitText();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  if (HandleAllocated()) ApplyColor();
}

void TLabel::ApplyCaption() {
  Label()->setText(Caption());
  FitText();
}

void TLabel::ApplyFont() {
  TGraphicControl::ApplyFont();
  FitText();
}

// A transparent label stops filling its background, so whatever is behind it shows through;
// otherwise the base class applies the colour.
void TLabel::ApplyColor() {
  if (transparent_)
    Label()->setAutoFillBackground(false);
  else
    TGraphicControl::ApplyColor();
}

// Without a widget the size is measured when it is first asked for.
void TLabel::FitText() {
  if (!autoSize_) return;
  if (!HandleAllocated()) return ForgetMeasuredSize();
  const QSize size = Label()->sizeHint();
  SetBounds(Left(), Top(), size.width(), size.height());
}

}  // namespace vc::platform
