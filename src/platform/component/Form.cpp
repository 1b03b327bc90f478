/*
 * Makes a top-level window control whose widget is made at once and which starts hidden. The
 * window system's close request is ignored and sent through Close, so OnClose decides the outcome:
 * caNone keeps the form, the main form ends the application, caMinimize minimizes the form, and
 * any other action hides it. The border style chooses the window flags and whether the size is
 * fixed, and SetBounds keeps a fixed size in step.
 */
#include "platform/component/Form.h"

#include <QCloseEvent>

#include "platform/component/Application.h"
#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

// Sends the system's close command through the form's Close.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TCustomForm* form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event stops Qt from closing the widget itself, so closing happens only through
    // Close, which runs inside Application->RunHandler.
    event->ignore();
    Application->RunHandler(form_, [this] { form_->Close(); });
  }

 private:
  TCustomForm* form_;
};

}  // namespace

VC_DEFINE_CLASS(TCustomForm, TScrollingWinControl, CaptionProperty())

VC_DEFINE_CLASS(TForm, TCustomForm)

TCustomForm::TCustomForm(TComponent* owner) : TScrollingWinControl(owner, new FormWidget(this)) { SetVisible(false); }

// The components go while the form is whole.
TCustomForm::~TCustomForm() { DestroyComponents(); }

void TCustomForm::SetVisible(bool visible) {
  TScrollingWinControl::SetVisible(visible);
  // The widget is shown directly because ApplyVisible does nothing for a control without a parent.
  if (Widget() != nullptr) Widget()->setVisible(visible);
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
  TScrollingWinControl::SetBounds(left, top, width, height);
  // With any border other than bsSizeable, the new size also becomes the fixed size.
  if (Widget() != nullptr && borderStyle_ != bsSizeable) Widget()->setFixedSize(width, height);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsNone) flags |= Qt::FramelessWindowHint;
  if (style == bsToolWindow || style == bsSizeToolWin) flags |= Qt::Tool;
  const bool shown = widget->isVisible();
  // Changing the window flags hides a visible Qt widget, which is why it is shown again below when
  // it was visible before.
  widget->setWindowFlags(flags);
  if (style == bsSizeable)
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), widget->setMinimumSize(0, 0);
  else
    widget->setFixedSize(Width(), Height());
  if (shown) widget->show();
}

void TCustomForm::Close() {
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  // The main-form check comes before the action is examined, so caMinimize on the main form still
  // ends the application.
  if (Application->MainForm() == this)
    Application->Terminate();
  else if (action == caMinimize && Widget() != nullptr)
    Widget()->showMinimized();
  else
    Hide();
}

void TCustomForm::BringToFront() {
  TScrollingWinControl::BringToFront();
  if (Widget() != nullptr) Widget()->activateWindow();
}

void TCustomForm::BeforeDestruction() {
  if (!OnDestroy) return;
  try {
    OnDestroy(this);
  } catch (...) {
    // An exception from OnDestroy goes to Application->HandleException, so freeing the form
    // continues.
    Application->HandleException(this);
  }
}

void TCustomForm::ApplyCaption() { Widget()->setWindowTitle(Caption()); }

}  // namespace vc::platform
