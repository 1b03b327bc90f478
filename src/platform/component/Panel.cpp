/*
 * A container whose QFrame subclass draws the caption centred inside the frame; the bevel setting
 * picks the frame shape and shadow, applied when the widget is made and on later changes once it
 * exists.
 */
#include "platform/component/Panel.h"

#include <QFrame>
#include <QPainter>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

class PanelWidget : public QFrame {
 public:
  QString caption;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The frame is painted first so that the caption lies on top of it.
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption);
  }
};

}  // namespace

VC_DEFINE_CLASS(TPanel, TWinControl, CaptionProperty())

TPanel::TPanel(TComponent* owner) : TWinControl(owner, [] { return new PanelWidget; }) { SetBounds(0, 0, 185, 41); }

void TPanel::WidgetMade() { ShowBevel(); }

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  if (HandleAllocated()) ShowBevel();
}

void TPanel::ShowBevel() {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameShape(bevelOuter_ == bvNone ? QFrame::NoFrame : QFrame::Panel);
  // bvNone drops the frame; of the other settings only bvLowered is sunken.
  frame->setFrameShadow(bevelOuter_ == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

void TPanel::ApplyCaption() {
  static_cast<PanelWidget*>(Widget())->caption = Caption();
  Widget()->update();
}

}  // namespace vc::platform
