#include "platform/table/ClientDataSet.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

const TMetaClass& TClientDataSet::StaticClass() {
  static const TMetaClass cls("TClientDataSet", &TDataSet::StaticClass());
  return cls;
}

void TClientDataSet::CreateDataSet() {
  Close();
  Open();
}

}  // namespace vc::platform
