#pragma once
// One property record of a class resource, read for the selected language.
#include "lang/ResourceView.h"
#include "platform/core/Text.h"

namespace vc::platform {
class TComponent;
}

namespace vc::lang {

class TLcf;

// The window itself when `name` is its Name, else the component it owns under
// that name (case ignored in both); none when there is neither.
platform::TComponent* LcFindComponent(platform::TComponent& root, const AnsiString& name);

class TProp {
 public:
  explicit TProp(const TLcf& lcf) : FLcf(lcf) {}

  // Fills the entry from the record that starts `record`; a record whose key
  // or value lies outside the resource has no value.
  bool Load(const ResourceView& record);
  // Writes the value where the record's path leads, when it differs there.
  void Apply(platform::TComponent& form) const;

  bool HasValue() const { return FHasValue; }

 private:
  const TLcf& FLcf;
  AnsiString FComponentName;
  AnsiString FPropPath;
  UnicodeString FValue;
  bool FHasValue = false;
};

}  // namespace vc::lang
