/*
 * Paints and shapes a form from one picture, and optionally lets the mouse drag the form. The
 * constructor installs a FormDragger event filter on the owner's widget, and it stays there for
 * the component's life. AlwaysMove only flips the filter's enabled flag; when the flag is off, the
 * filter passes every event on. SetPicture sets the picture as the window's background brush and
 * masks the window to the picture's alpha.
 */
#include "platform/skin/ShapedForm.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QWidget>

#include "platform/component/Form.h"
#include "platform/component/MetaClass.h"

namespace vc::platform {

// Moves the window by the distance the mouse travels with the left button held.
class FormDragger : public QObject {
 public:
  explicit FormDragger(QWidget* window) : window_(window) {}

  bool enabled = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Events for any other object pass through untouched.
    if (!enabled || watched != window_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: return press(static_cast<QMouseEvent*>(event));
      case QEvent::MouseMove: return move(static_cast<QMouseEvent*>(event));
      // The release is never consumed, so the window still sees it.
      case QEvent::MouseButtonRelease: dragging_ = false; return false;
      default: return false;
    }
  }

 private:
  bool press(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    dragging_ = true;
    // Example: a press at global (500,300) on a frame at (400,250) gives an offset of (100,50);
    // moving the mouse to (520,310) puts the frame at (420,260).
    grabOffset_ = event->globalPosition().toPoint() - window_->frameGeometry().topLeft();
    // Consuming the press keeps the window from handling it as an ordinary click.
    return true;
  }

  bool move(const QMouseEvent* event) {
    // Checking the held button as well stops a drag after a release that the filter did not see.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return false;
    window_->move(event->globalPosition().toPoint() - grabOffset_);
    return true;
  }

  QWidget* window_;
  bool dragging_ = false;
  QPoint grabOffset_;
};

VC_DEFINE_CLASS(TdxfShapedForm, TComponent)

TdxfShapedForm::TdxfShapedForm(TCustomForm* owner)
    : TComponent(owner), form_(owner), dragger_(std::make_unique<FormDragger>(owner->Widget())) {
  form_->Widget()->installEventFilter(dragger_.get());
}

TdxfShapedForm::~TdxfShapedForm() {
  // Removal is skipped when the form no longer has a widget.
  if (form_->Widget() != nullptr) form_->Widget()->removeEventFilter(dragger_.get());
}

// Half-transparent edge pixels count as the form's when at least half opaque.
void TdxfShapedForm::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  QWidget* window = form_->Widget();
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(picture_));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  // A picture without alpha clears any earlier mask, so the window becomes rectangular again.
  if (picture_.hasAlpha())
    window->setMask(QBitmap::fromImage(picture_.toImage().createAlphaMask(Qt::ThresholdAlphaDither)));
  else
    window->clearMask();
  Repaint();
}

bool TdxfShapedForm::AlwaysMove() const { return dragger_->enabled; }

void TdxfShapedForm::SetAlwaysMove(bool alwaysMove) { dragger_->enabled = alwaysMove; }

void TdxfShapedForm::Repaint() { form_->Widget()->update(); }

}  // namespace vc::platform
