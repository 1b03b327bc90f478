#pragma once
// A named part of a window (or of the application) that its owner owns and
// frees, found among its owner's components by name without regard to case.
#include <vector>

#include "platform/component/Persistent.h"

namespace vc::platform {

class TComponent : public TPersistent {
  VC_CLASS(TComponent)

 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  UnicodeString Name() const { return name_; }
  // Raises EComponentError when the owner has another component of that name.
  void SetName(const UnicodeString& name);

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
  // The owned component of that name (case ignored); none for an empty name.
  TComponent* FindComponent(const UnicodeString& name) const;

  // Frees every owned component, last created first.
  void DestroyComponents();

 private:
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  UnicodeString name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};

}  // namespace vc::platform
