#pragma once
#include "platform/component/Object.h"

namespace vc::platform {

// An object that published properties can hold (fonts, string lists, collections).
class TPersistent : public TObject {
  VC_CLASS(TPersistent)
};

}  // namespace vc::platform
