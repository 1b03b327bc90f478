#pragma once
#include <QImage>
#include <QWidget>

namespace vc::platform {

// The widget a display draws into: its background black, the picture
// stretched to the largest 4:3 rectangle that fits, centred.
class VideoSurface : public QWidget {
 public:
  explicit VideoSurface(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  void ClearPicture();
  bool HasPicture() const { return !picture_.isNull(); }

  // Where a picture goes inside an area of `size`.
  static QRect PictureArea(const QSize& size);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace vc::platform
