#pragma once
// A form class of its own, the way the program declares its windows.
#include "platform/component/Form.h"
#include "platform/component/MetaClass.h"

namespace vc::test {

class TfrmTeste : public vc::platform::TForm {
  VC_CLASS(TfrmTeste)

 public:
  using TForm::TForm;
};

inline const vc::platform::TMetaClass& TfrmTeste::StaticClass() {
  static const vc::platform::TMetaClass cls("TfrmTeste", &TForm::StaticClass());
  return cls;
}

}  // namespace vc::test
