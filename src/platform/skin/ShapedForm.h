#pragma once
// A form painted and shaped by one picture: the picture fills the form, the
// form keeps only the picture's opaque pixels, and with AlwaysMove the
// operator drags the form from any point that no control takes the mouse at.
#include <QPixmap>
#include <memory>

#include "platform/component/Component.h"

namespace vc::platform {

class TCustomForm;
class FormDragger;

class TdxfShapedForm : public TComponent {
  VC_CLASS(TdxfShapedForm)

 public:
  // Shapes its owner.
  explicit TdxfShapedForm(TCustomForm* owner);
  ~TdxfShapedForm() override;

  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  bool AlwaysMove() const;
  void SetAlwaysMove(bool alwaysMove);
  // Paints the form's picture again.
  void Repaint();

 private:
  TCustomForm* form_;
  QPixmap picture_;
  std::unique_ptr<FormDragger> dragger_;
};

}  // namespace vc::platform
