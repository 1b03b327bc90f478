/*
 * Keeps a control's state in fields and makes its Qt widget lazily: MakeWidget runs the maker
 * once, then ShowKeptState replays the kept size, enabling, hint, cursor, font, colour, caption
 * and place in the parent onto the new widget. Setters store the value first and touch the widget
 * only when it exists, so calls made before the widget is made are not lost. SetParent keeps the
 * parent's controls_ list and makes the widget at once when the parent already shows its controls.
 * A size is measured from the widget's size hint only when none was given.
 */
#include "platform/component/Control.h"

#include <algorithm>
#include <utility>

#include "platform/component/Application.h"
#include "platform/component/MetaClass.h"
#include "platform/component/WinControl.h"

namespace vc::platform {

VC_DEFINE_CLASS(TControl, TComponent, StringProperty("Hint", &TControl::Hint, &TControl::SetHint),
                ObjectProperty("Font", &TControl::Font))

VC_DEFINE_CLASS(TGraphicControl, TControl)

TPropInfo CaptionProperty() { return StringProperty("Caption", &TControl::Caption, &TControl::SetCaption); }

// The widget already exists, so it is wrapped in a maker and made at once instead of waiting for a
// parent.
TControl::TControl(TComponent* owner, QWidget* widget)
    : TControl(owner, WidgetMaker([widget] { return widget; })) {
  MakeWidget();
}

TControl::TControl(TComponent* owner, WidgetMaker makeWidget)
    : TComponent(owner), makeWidget_(std::move(makeWidget)), font_(std::make_unique<TFont>()) {
  // A font change marks the font as set, so a widget made later still receives it; before the
  // widget is made, only the flag changes.
  font_->OnChange = [this] {
    fontSet_ = true;
    if (made_) ApplyFont();
  };
}

QWidget* TControl::Widget() const {
  if (!made_) MakeWidget();
  return widget_;
}

// Making a widget loads its fonts and measures its text: the controls of a
// panel that starts hidden cost nothing until it is first shown.
void TControl::MakeWidget() const {
  // made_ is set first and std::exchange takes the maker out, so the maker runs at most once; a
  // null result leaves the control without a widget and replays nothing.
  made_ = true;
  widget_ = std::exchange(makeWidget_, nullptr)();
  if (widget_ == nullptr) return;
  auto* self = const_cast<TControl*>(this);
  self->ShowKeptState();
  self->MakeWaitingControls();
}

void TControl::ShowKeptState() {
  // WidgetMade runs first so a subclass has connected its widget before the kept state is applied;
  // PlaceInParent runs last so the widget is sized and dressed before it is shown in the parent.
  WidgetMade();
  if (sizeGiven_) widget_->resize(width_, height_);
  if (!enabled_) widget_->setEnabled(false);
  if (!hint_.isEmpty()) widget_->setToolTip(hint_);
  if (cursor_ != crDefault) SetCursor(cursor_);
  if (fontSet_) ApplyFont();
  ApplyColor();
  if (!caption_.isEmpty()) ApplyCaption();
  if (parent_ != nullptr) PlaceInParent();
}

// Measuring a widget loads its fonts and shapes its text: most controls are
// given their bounds at once, and those of a hidden panel may never be shown.
QSize TControl::Size() const {
  if (!sizeGiven_) {
    QWidget* widget = Widget();
    // A zero dimension is raised to 1: a size hint of (0, 20) is stored as width 1 and height 20.
    const QSize size = widget != nullptr ? widget->sizeHint().expandedTo(QSize(1, 1)) : QSize(1, 1);
    width_ = size.width();
    height_ = size.height();
    sizeGiven_ = true;
    if (widget != nullptr) widget->resize(size);
  }
  return {width_, height_};
}

TControl::~TControl() {
  // Leaving the parent first takes this control out of the parent's controls_ list.
  SetParent(nullptr);
  if (widget_ == nullptr) return;
  widget_->blockSignals(true);  // the handlers' object is half gone
  delete widget_.data();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_ != nullptr) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_ == nullptr) {
    if (widget_ != nullptr) widget_->setParent(nullptr);
    return;
  }
  parent_->controls_.push_back(this);
  // A made control just moves into the parent's client widget; an unmade one is made only when the
  // parent shows its controls, and otherwise waits for MakeWaitingControls.
  if (made_)
    PlaceInParent();
  else if (parent_->ShowsControls())
    MakeWidget();
  BoundsChanged();
}

void TControl::PlaceInParent() {
  if (widget_ == nullptr) return;
  widget_->setParent(parent_->ClientWidget());
  // Without a given size only the position changes, and the widget keeps its own size.
  if (sizeGiven_)
    widget_->setGeometry(left_, top_, width_, height_);
  else
    widget_->move(left_, top_);
  ApplyVisible();
}

void TControl::BoundsChanged() {
  if (parent_ != nullptr && parent_->ShowsControls()) parent_->ChildBoundsChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  // Negative sizes are clamped: SetBounds(0, 0, -5, 10) stores a width of 0.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  sizeGiven_ = true;
  if (widget_ != nullptr) widget_->setGeometry(left_, top_, width_, height_);
  BoundsChanged();
}

void TControl::MoveTo(int left, int top) {
  left_ = left;
  top_ = top;
  if (widget_ != nullptr) widget_->move(left_, top_);
  BoundsChanged();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  ApplyVisible();
  BoundsChanged();
}

void TControl::ApplyVisible() {
  // A control without a parent is never shown, since a parentless Qt widget would appear as a
  // top-level window.
  if (widget_ != nullptr && parent_ != nullptr) widget_->setVisible(visible_);
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

void TControl::SetHint(const UnicodeString& hint) {
  hint_ = hint;
  if (widget_ != nullptr) widget_->setToolTip(hint);
}

void TControl::SetCaption(const UnicodeString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (widget_ != nullptr) ApplyCaption();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  colorSet_ = true;
  if (widget_ != nullptr) ApplyColor();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (widget_ == nullptr) return;
  // Only crHandPoint maps to a Qt cursor; any other value restores the widget's default cursor.
  if (cursor == crHandPoint)
    widget_->setCursor(Qt::PointingHandCursor);
  else
    widget_->unsetCursor();
}

void TControl::BringToFront() {
  if (widget_ != nullptr) widget_->raise();
}

void TControl::SendToBack() {
  if (widget_ != nullptr) widget_->lower();
}

void TControl::Repaint() {
  if (widget_ != nullptr) widget_->repaint();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::ApplyFont() {
  if (widget_ == nullptr) return;
  widget_->setFont(font_->ToQFont());
  QPalette palette = widget_->palette();
  palette.setColor(widget_->foregroundRole(), ColorToQColor(font_->Color()));
  widget_->setPalette(palette);
}

void TControl::ApplyColor() {
  // Callers check for a widget first. A colour that was never set leaves the palette as Qt made
  // it, and auto-fill is needed for the background role to be painted.
  if (!colorSet_) return;
  QPalette palette = widget_->palette();
  palette.setColor(widget_->backgroundRole(), ColorToQColor(color_));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void TControl::RunFromEvent(const std::function<void()>& handler) { Application->RunHandler(this, handler); }

}  // namespace vc::platform
