/*
 * Closing drops every row, so CreateDataSet leaves an empty table that is open for browsing.
 */
#include "platform/table/ClientDataSet.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TClientDataSet, TDataSet)

void TClientDataSet::CreateDataSet() {
  Close();
  Open();
}

}  // namespace vc::platform
