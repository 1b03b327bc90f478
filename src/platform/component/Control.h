#pragma once
// A visible control backed by a Qt widget: place and size in its parent,
// visibility, enabling, hint, caption, colour, font and cursor.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/component/Color.h"
#include "platform/component/Component.h"
#include "platform/component/Events.h"
#include "platform/component/Font.h"

namespace vc::platform {

class TWinControl;

enum TCursor { crDefault = 0, crHandPoint = -21 };

class TControl : public TComponent {
  VC_CLASS(TControl)

 public:
  // The control owns the widget and deletes it with itself.
  TControl(TComponent* owner, QWidget* widget);
  // The widget is made when the control's parent shows its controls, or when
  // first asked for: a control placed in a panel that has not been shown yet
  // keeps its state until then.
  using WidgetMaker = std::function<QWidget*()>;
  TControl(TComponent* owner, WidgetMaker makeWidget);
  ~TControl() override;

  // The control's widget, made now if it waits for its panel.
  QWidget* Widget() const;
  bool HandleAllocated() const { return made_; }

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return Size().width(); }
  int Height() const { return Size().height(); }
  void SetLeft(int left) { SetBounds(left, top_, Width(), Height()); }
  void SetTop(int top) { SetBounds(left_, top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(left_, top_, width, Height()); }
  void SetHeight(int height) { SetBounds(left_, top_, Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  // Moves the control and keeps its size, measured only when asked for if
  // it was never given.
  void MoveTo(int left, int top);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  UnicodeString Hint() const { return hint_; }
  void SetHint(const UnicodeString& hint);
  UnicodeString Caption() const { return caption_; }
  void SetCaption(const UnicodeString& caption);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont* Font() const { return font_.get(); }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  void BringToFront();
  void SendToBack();
  void Repaint();

  // Runs OnClick; exceptions go to the caller.
  void Click();
  TNotifyEvent OnClick;

 protected:
  // The widget was just made: connect its signals and show the control's own
  // state on it (what TControl keeps is shown after this).
  virtual void WidgetMade() {}
  // Show the caption, font or colour on the made widget; the defaults use the
  // widget's palette (text colour on its foreground role).
  virtual void ApplyCaption() {}
  virtual void ApplyFont();
  virtual void ApplyColor();
  void ApplyVisible();
  // Runs a handler from a Qt event: exceptions go to the application's exception event.
  void RunFromEvent(const std::function<void()>& handler);
  // Forgets a measured size: it is measured again when next asked for.
  void ForgetMeasuredSize() { sizeGiven_ = false; }

 private:
  friend class TWinControl;

  // The size given, or else the widget's own, measured when first asked for.
  QSize Size() const;
  void MakeWidget() const;
  // A windowed control makes the widgets of the controls waiting in it.
  virtual void MakeWaitingControls() {}
  void ShowKeptState();
  void PlaceInParent();
  // Tells the parent a child's bounds changed, if it shows its controls.
  void BoundsChanged();

  mutable QPointer<QWidget> widget_;
  mutable WidgetMaker makeWidget_;
  mutable bool made_ = false;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0;
  mutable int width_ = 0, height_ = 0;
  mutable bool sizeGiven_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  bool colorSet_ = false;
  bool fontSet_ = false;
  UnicodeString hint_;
  UnicodeString caption_;
  TColor color_ = clBtnFace;
  std::unique_ptr<TFont> font_;
  TCursor cursor_ = crDefault;
};

class TPropInfo;
// The published Caption of the control classes that show one.
TPropInfo CaptionProperty();

// A control without a window of its own (labels, images, image buttons).
class TGraphicControl : public TControl {
  VC_CLASS(TGraphicControl)

 public:
  using TControl::TControl;
};

}  // namespace vc::platform
