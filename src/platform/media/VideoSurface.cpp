/*
 * Paints a widget black and draws the current picture scaled into the largest centred 4:3
 * rectangle. SetPicture() and ClearPicture() only store the image and schedule a repaint.
 */
#include "platform/media/VideoSurface.h"

#include <QPainter>

namespace vc::platform {
namespace {
constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;
}  // namespace

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent) {
  // paintEvent fills every pixel itself, so Qt need not erase the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void VideoSurface::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void VideoSurface::ClearPicture() {
  picture_ = QImage();
  update();
}

QRect VideoSurface::PictureArea(const QSize& size) {
  // For an 800x500 area the 4:3 size scales to 666x500, so the picture sits at x=67, y=0.
  QSize fitted(kAspectWidth, kAspectHeight);
  fitted.scale(size, Qt::KeepAspectRatio);
  return QRect(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
}

void VideoSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!picture_.isNull()) painter.drawImage(PictureArea(size()), picture_);
}

}  // namespace vc::platform
