/*
 * Declares the label control: alignment, AutoSize and Transparent are kept in fields with the
 * defaults below and pushed to the QLabel by the .cpp, which overrides the widget hooks so that
 * caption and font changes can refit the size.
 */
#pragma once
#include <QLabel>

#include "platform/component/Alignment.h"
#include "platform/component/Control.h"

namespace vc::platform {

// A text label; with AutoSize (the default) it takes the size of its text.
class TLabel : public TGraphicControl {
  VC_CLASS(TLabel)

 public:
  explicit TLabel(TComponent* owner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void WidgetMade() override;
  void ApplyCaption() override;
  void ApplyFont() override;
  void ApplyColor() override;

 private:
  // The widget is the QLabel made by the constructor's factory.
  QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
  void ShowAlignment();
  void FitText();

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool transparent_ = false;
};

}  // namespace vc::platform
