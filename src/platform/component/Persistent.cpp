/*
 * Registers TPersistent's class record under TObject's, without properties.
 */
#include "platform/component/Persistent.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TPersistent, TObject)

}  // namespace vc::platform
