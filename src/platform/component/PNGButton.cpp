#include "platform/component/PNGButton.h"

#include <QAbstractButton>
#include <QPainter>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

class ImageButtonWidget : public QAbstractButton {
 public:
  DeferredPicture normal, over, down, disabled;

  QSize sizeHint() const override { return normal.Pixmap().isNull() ? QSize(75, 25) : normal.Pixmap().size(); }

 protected:
  void enterEvent(QEnterEvent* event) override {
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
    if (!image.isNull()) painter.drawPixmap(rect(), image);
    if (!text().isEmpty()) {
      painter.setPen(palette().color(QPalette::ButtonText));
      painter.drawText(rect(), Qt::AlignCenter, text());
    }
  }

 private:
  const QPixmap& CurrentImage() const {
    if (!isEnabled() && !disabled.Pixmap().isNull()) return disabled.Pixmap();
    if (isDown() && !down.Pixmap().isNull()) return down.Pixmap();
    if (hovered_ && !over.Pixmap().isNull()) return over.Pixmap();
    return normal.Pixmap();
  }
  bool hovered_ = false;
};

ImageButtonWidget* ButtonOf(const TPNGButton* button) { return static_cast<ImageButtonWidget*>(button->Widget()); }

}  // namespace

VC_DEFINE_CLASS(TPNGButton, TGraphicControl, CaptionProperty())

TPNGButton::TPNGButton(TComponent* owner) : TGraphicControl(owner, new ImageButtonWidget) {
  SetCursor(crHandPoint);
  QObject::connect(ButtonOf(this), &QAbstractButton::clicked, ButtonOf(this),
                   [this] { RunFromEvent([this] { Click(); }); });
}

void TPNGButton::SetImageNormal(const DeferredPicture& image) {
  ButtonOf(this)->normal = image;
  Repaint();
}

void TPNGButton::SetImageOver(const DeferredPicture& image) { ButtonOf(this)->over = image; }
void TPNGButton::SetImageDown(const DeferredPicture& image) { ButtonOf(this)->down = image; }
void TPNGButton::SetImageDisabled(const DeferredPicture& image) { ButtonOf(this)->disabled = image; }

void TPNGButton::ApplyCaption() { ButtonOf(this)->setText(Caption()); }

}  // namespace vc::platform
