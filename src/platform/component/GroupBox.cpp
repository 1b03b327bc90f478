#include "platform/component/GroupBox.h"

#include <QGroupBox>

#include "platform/component/MetaClass.h"

namespace vc::platform {

const TMetaClass& TcxGroupBox::StaticClass() {
  static const TMetaClass cls("TcxGroupBox", &TWinControl::StaticClass(), {CaptionProperty()});
  return cls;
}

TcxGroupBox::TcxGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) { SetBounds(0, 0, 185, 105); }

void TcxGroupBox::ApplyCaption() { static_cast<QGroupBox*>(Widget())->setTitle(Caption()); }

}  // namespace vc::platform
