#pragma once
// Connects a table to the controls that show it and reports its state changes.
#include "platform/component/Component.h"
#include "platform/component/Events.h"
#include "platform/table/DataSet.h"

namespace vc::platform {

class TDataSource : public TComponent, private TDataSetObserver {
  VC_CLASS(TDataSource)

 public:
  explicit TDataSource(TComponent* owner);
  ~TDataSource() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  TDataSetState State() const { return dataSet_ != nullptr ? dataSet_->State() : dsInactive; }

  TNotifyEvent OnStateChange;

 private:
  void DataSetStateChanged() override;
  void DataSetDestroyed() override { dataSet_ = nullptr; }
  TDataSet* dataSet_ = nullptr;
};

}  // namespace vc::platform
