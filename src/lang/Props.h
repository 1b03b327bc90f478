#pragma once
// The property records of one window, in the order they are applied: those of
// TComponent first, down to the window's own class; within a class the file's
// last record first, so that of two records for one property the earlier wins.
#include <memory>
#include <vector>

#include "lang/Prop.h"

namespace vc::platform {
class TComponent;
class TMetaClass;
}  // namespace vc::platform

namespace vc::lang {

class TProps {
 public:
  TProps(const TLcf& lcf, platform::TComponent& root) : FLcf(lcf), FRoot(root) {}

  // Loads the records of the window's class; false when that class itself has
  // no class resource.
  bool Load();
  // Appends the records of the class and its ancestors down from TComponent;
  // false when the class itself has no class resource.
  bool LoadClass(const platform::TMetaClass& cls);

  const std::vector<std::unique_ptr<TProp>>& List() const { return FList; }

 private:
  const TLcf& FLcf;
  platform::TComponent& FRoot;
  std::vector<std::unique_ptr<TProp>> FList;
};

}  // namespace vc::lang
