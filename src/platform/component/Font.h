#pragma once
#include <QFont>
#include <functional>

#include "platform/component/Color.h"
#include "platform/component/Persistent.h"

namespace vc::platform {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A control's font: name, size in points, colour and styles. Tells its
// control of every change.
class TFont : public TPersistent {
  VC_CLASS(TFont)

 public:
  TFont();

  UnicodeString Name() const { return name_; }
  void SetName(const UnicodeString& name);
  int Size() const { return size_; }
  void SetSize(int size);
  // Height in pixels as the class library gives it: negative for the character height.
  void SetHeight(int height);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);

  QFont ToQFont() const;
  std::function<void()> OnChange;

 private:
  void Changed();

  UnicodeString name_;
  int size_ = 8;
  int pixelHeight_ = 0;
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
};

}  // namespace vc::platform
