#include "platform/component/Persistent.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

const TMetaClass& TPersistent::StaticClass() {
  static const TMetaClass cls("TPersistent", &TObject::StaticClass());
  return cls;
}

}  // namespace vc::platform
