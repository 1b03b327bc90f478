/*
 * Keeps this source registered with at most one table at a time and passes that table's state
 * changes on to OnStateChange.
 */
#include "platform/table/DataSource.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TDataSource, TComponent)

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

// Leaves the table's observers before the source goes.
TDataSource::~TDataSource() { SetDataSet(nullptr); }

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet_ != nullptr) dataSet_->RemoveObserver(this);
  dataSet_ = dataSet;
  if (dataSet_ != nullptr) dataSet_->AddObserver(this);
}

void TDataSource::DataSetStateChanged() {
  if (OnStateChange) OnStateChange(this);
}

}  // namespace vc::platform
