#pragma once
#include "platform/table/DataSet.h"

namespace vc::platform {

// The table held in memory only; CreateDataSet makes it empty and opens it.
class TClientDataSet : public TDataSet {
  VC_CLASS(TClientDataSet)

 public:
  using TDataSet::TDataSet;
  void CreateDataSet();
};

}  // namespace vc::platform
