/*
 * Maps the class library's justification onto Qt's horizontal alignment flags; any value other
 * than right or centre gives left.
 */
#pragma once
#include <Qt>

namespace vc::platform {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

inline Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace vc::platform
