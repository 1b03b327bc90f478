/*
 * Holds font settings and converts them to a QFont when asked. Every setter calls OnChange, which
 * the owning TControl uses to mark the font as set and apply it.
 */
#include "platform/component/Font.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TFont, TPersistent, StringProperty("Name", &TFont::Name, &TFont::SetName))

TFont::TFont() : name_(QStringLiteral("Tahoma")) {}

void TFont::SetName(const UnicodeString& name) {
  name_ = name;
  Changed();
}

void TFont::SetSize(int size) {
  size_ = size;
  // Setting a point size discards any pixel height: SetHeight(-11) followed by SetSize(10) gives a
  // 10-point font.
  pixelHeight_ = 0;
  Changed();
}

void TFont::SetHeight(int height) {
  // Both signs give the same size: SetHeight(-13) and SetHeight(13) each store 13 pixels.
  pixelHeight_ = height < 0 ? -height : height;
  Changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  style_ = style;
  Changed();
}

QFont TFont::ToQFont() const {
  QFont font(name_);
  // A pixel height of zero means the point size is used.
  if (pixelHeight_ > 0)
    font.setPixelSize(pixelHeight_);
  else
    font.setPointSize(size_);
  // Each style bit sets one QFont flag: fsBold | fsItalic, which is 3, sets bold and italic.
  font.setBold((style_ & fsBold) != 0);
  font.setItalic((style_ & fsItalic) != 0);
  font.setUnderline((style_ & fsUnderline) != 0);
  font.setStrikeOut((style_ & fsStrikeOut) != 0);
  return font;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

}  // namespace vc::platform
