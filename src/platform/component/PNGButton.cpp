/*
 * Draws a button from pictures: the control keeps its Looks and copies them into the widget when
 * it is made and on each later change, and on every paint the widget picks the picture for its
 * state and draws the caption centred over it. A click runs the control's Click through
 * RunFromEvent.
 */
#include "platform/component/PNGButton.h"

#include <QAbstractButton>
#include <QPainter>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

class ImageButtonWidget : public QAbstractButton {
 public:
  TPNGButton::Looks looks;

  // Without a normal picture the size hint falls back to 75 by 25.
  QSize sizeHint() const override {
    return looks.normal.Pixmap().isNull() ? QSize(75, 25) : looks.normal.Pixmap().size();
  }

 protected:
  void enterEvent(QEnterEvent* event) override {
    // Hover is not a QAbstractButton state, so it is tracked here and a repaint is requested.
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPixmap& image = CurrentImage();
    // The picture is stretched over the whole button rectangle.
    if (!image.isNull()) painter.drawPixmap(rect(), image);
    if (!text().isEmpty()) {
      painter.setPen(palette().color(QPalette::ButtonText));
      painter.drawText(rect(), Qt::AlignCenter, text());
    }
  }

 private:
  // Priority is disabled, then pressed, then hovered, then normal; a state without its own picture
  // falls through, e.g. a pressed button with no down picture shows the over or normal one.
  const QPixmap& CurrentImage() const {
    if (!isEnabled() && !looks.disabled.Pixmap().isNull()) return looks.disabled.Pixmap();
    if (isDown() && !looks.down.Pixmap().isNull()) return looks.down.Pixmap();
    if (hovered_ && !looks.over.Pixmap().isNull()) return looks.over.Pixmap();
    return looks.normal.Pixmap();
  }
  bool hovered_ = false;
};

ImageButtonWidget* ButtonOf(const TPNGButton* button) { return static_cast<ImageButtonWidget*>(button->Widget()); }

}  // namespace

VC_DEFINE_CLASS(TPNGButton, TGraphicControl, CaptionProperty())

TPNGButton::TPNGButton(TComponent* owner) : TGraphicControl(owner, [] { return new ImageButtonWidget; }) {
  SetCursor(crHandPoint);
}

void TPNGButton::WidgetMade() {
  // Looks set before the widget existed are held only in looks_, so they are copied now.
  ButtonOf(this)->looks = looks_;
  QObject::connect(ButtonOf(this), &QAbstractButton::clicked, ButtonOf(this),
                   [this] { RunFromEvent([this] { Click(); }); });
}

void TPNGButton::SetImageNormal(const DeferredPicture& image) { SetLook(&Looks::normal, image); }
void TPNGButton::SetImageOver(const DeferredPicture& image) { SetLook(&Looks::over, image); }
void TPNGButton::SetImageDown(const DeferredPicture& image) { SetLook(&Looks::down, image); }
void TPNGButton::SetImageDisabled(const DeferredPicture& image) { SetLook(&Looks::disabled, image); }

void TPNGButton::SetLook(DeferredPicture Looks::*look, const DeferredPicture& image) {
  looks_.*look = image;
  if (!HandleAllocated()) return;
  ButtonOf(this)->looks.*look = image;
  Repaint();
}

void TPNGButton::ApplyCaption() { ButtonOf(this)->setText(Caption()); }

}  // namespace vc::platform
