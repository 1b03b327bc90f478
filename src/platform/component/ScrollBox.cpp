/*
 * Wraps a QScrollArea whose inner widget holds the child controls. The inner widget's size is set
 * by hand from the children's bounds each time they change, and the area shows scroll bars when
 * that size is larger than its viewport. The two scroll bar wrappers pass step and position
 * straight to the area's own bars.
 */
#include "platform/component/ScrollBox.h"

#include <QScrollArea>
#include <QScrollBar>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {
QScrollArea* AreaOf(const TScrollBox* box) { return static_cast<QScrollArea*>(box->Widget()); }
}  // namespace

VC_DEFINE_CLASS(TControlScrollBar, TPersistent)

TControlScrollBar::TControlScrollBar(QScrollBar* bar) : bar_(bar) {}
int TControlScrollBar::Increment() const { return bar_->singleStep(); }
void TControlScrollBar::SetIncrement(int increment) { bar_->setSingleStep(increment); }
int TControlScrollBar::Position() const { return bar_->value(); }
void TControlScrollBar::SetPosition(int position) { bar_->setValue(position); }

VC_DEFINE_CLASS(TScrollBox, TScrollingWinControl)

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner, new QScrollArea) {
  QScrollArea* area = AreaOf(this);
  area->setWidget(new QWidget);
  // Not resizable, so the inner widget keeps the size that ChildBoundsChanged gives it instead of
  // being stretched to the viewport.
  area->setWidgetResizable(false);
  vertical_ = std::make_unique<TControlScrollBar>(area->verticalScrollBar());
  horizontal_ = std::make_unique<TControlScrollBar>(area->horizontalScrollBar());
  SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() = default;

QWidget* TScrollBox::ClientWidget() const { return AreaOf(this)->widget(); }

// The scrolled area reaches the farthest right and bottom edge of the controls.
void TScrollBox::ChildBoundsChanged() {
  int right = 0;
  int bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* child = Controls(i);
    // A hidden child takes no room, so it cannot make the area scroll.
    if (!child->Visible()) continue;
    right = std::max(right, child->Left() + child->Width());
    bottom = std::max(bottom, child->Top() + child->Height());
  }
  // Example: child A at (10, 0) with size 100 by 20 and child B at (0, 200) with size 50 by 30
  // give right = max(110, 50) = 110 and bottom = max(20, 230) = 230. With no visible children the
  // size is 0 by 0.
  ClientWidget()->resize(right, bottom);
}

void TScrollBox::SetBorder(bool border) { AreaOf(this)->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); }

void TScrollBox::ApplyColor() {
  TScrollingWinControl::ApplyColor();
  QPalette palette = ClientWidget()->palette();
  palette.setColor(QPalette::Window, ColorToQColor(Color()));
  ClientWidget()->setPalette(palette);
  ClientWidget()->setAutoFillBackground(true);
  // Where the controls do not reach, the viewport shows around the inner widget, so it gets the
  // same window colour.
  AreaOf(this)->viewport()->setPalette(palette);
}

}  // namespace vc::platform
