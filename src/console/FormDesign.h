#pragma once
// Helpers for a window's design: each makes a component with its name, owned
// by the window, and places controls in their parent. VC_FIELD(x) passes a
// field and its own name, so the two never differ.
#include <QRect>

#include "platform/component/Control.h"
#include "platform/component/Label.h"
#include "platform/component/PNGButton.h"
#include "platform/component/Timer.h"
#include "platform/component/WinControl.h"

#define VC_FIELD(field) field, #field

namespace vc::console::design {

template <class C>
C* CreateComponent(C*& field, const char* name, platform::TComponent* owner) {
  field = new C(owner);
  field->SetName(QString::fromLatin1(name));
  return field;
}

template <class C>
C* CreateControl(C*& field, const char* name, platform::TComponent* owner, platform::TWinControl* parent,
                 const QRect& bounds) {
  CreateComponent(field, name, owner);
  // Bounds first: the control then never measures itself for a size it drops.
  field->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  field->SetParent(parent);
  return field;
}

// A label that takes the size of its text.
platform::TLabel* CreateLabel(platform::TLabel*& field, const char* name, platform::TComponent* owner,
                              platform::TWinControl* parent, QPoint place, const UnicodeString& caption);

// An image button drawn from ":/buttons/<artwork>/", its own size, with a hint.
platform::TPNGButton* CreateImageButton(platform::TPNGButton*& field, const char* name, platform::TComponent* owner,
                                        platform::TWinControl* parent, QPoint place, const UnicodeString& hint);

// A 70 x 28 image button that draws its caption on the common face.
platform::TPNGButton* CreateCaptionButton(platform::TPNGButton*& field, const char* name, platform::TComponent* owner,
                                          platform::TWinControl* parent, QPoint place, const UnicodeString& caption);

// A timer switched off, with its interval.
platform::TTimer* CreateTimer(platform::TTimer*& field, const char* name, platform::TComponent* owner,
                              unsigned interval);

}  // namespace vc::console::design
