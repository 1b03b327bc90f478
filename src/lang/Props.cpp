/*
 * Gathers a window's property records class by class. LoadClass recurses to the ancestors first,
 * then reads the class resource named by the upper-cased class name and adds one TProp per record
 * offset, from last to first.
 */
#include "lang/Props.h"

#include <algorithm>

#include "lang/Lcf.h"
#include "platform/component/Component.h"
#include "platform/component/MetaClass.h"

namespace vc::lang {
namespace {
constexpr std::int64_t kEntrySize = 8;
}

bool TProps::Load() { return LoadClass(FRoot.ClassType()); }

bool TProps::LoadClass(const platform::TMetaClass& cls) {
  const platform::TMetaClass* parent = cls.ClassParent();
  // The ancestor's own result is not used; a missing ancestor resource only adds nothing.
  if (parent != nullptr && parent->InheritsFrom(platform::TComponent::StaticClass())) LoadClass(*parent);

  const auto resource = FLcf.Resource(cls.ClassName().toUpper().toStdString());
  if (!resource) return false;
  const std::int64_t leading = std::max(resource->Int32(0).value_or(0), 0);
  const std::int64_t table = 8 + leading;
  const std::int64_t space = std::max<std::int64_t>(static_cast<std::int64_t>(resource->size()) - table, 0);
  // No more entries than the resource can hold.
  const std::int64_t count = std::min<std::int64_t>(resource->Int32(4 + leading).value_or(0), space / kEntrySize);
  for (std::int64_t i = count - 1; i >= 0; --i) {
    const auto offset = resource->Int32(table + kEntrySize * i);
    const auto record = offset ? resource->From(table + *offset) : std::nullopt;
    if (!record) continue;
    auto entry = std::make_unique<TProp>(FLcf);
    entry->Load(*record);
    FList.push_back(std::move(entry));
  }
  return true;
}

}  // namespace vc::lang
