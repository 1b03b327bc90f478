/*
 * Wraps a lazily made QGroupBox with a default size of 185 by 105 and shows the caption as the
 * box's title.
 */
#include "platform/component/GroupBox.h"

#include <QGroupBox>

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TcxGroupBox, TWinControl, CaptionProperty())

TcxGroupBox::TcxGroupBox(TComponent* owner) : TWinControl(owner, [] { return new QGroupBox; }) { SetBounds(0, 0, 185, 105); }

// Called only once the widget exists, so Widget() does not make it here.
void TcxGroupBox::ApplyCaption() { static_cast<QGroupBox*>(Widget())->setTitle(Caption()); }

}  // namespace vc::platform
