/*
 * Keeps the ownership tree of components. A component joins its owner's list when it is
 * constructed and leaves that list when it is destroyed, after it has freed everything it owns,
 * starting from the back of its own list. Names are compared without regard to case, and SetName
 * checks the owner's list for a clash before it stores the new name.
 */
#include "platform/component/Component.h"

#include <algorithm>

#include "platform/component/Exception.h"
#include "platform/component/MetaClass.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::platform {

VC_DEFINE_CLASS(TComponent, TPersistent, StringProperty("Name", &TComponent::Name, &TComponent::SetName))

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::SetName(const UnicodeString& name) {
  // The lookup is skipped when the new name differs from the current one only in case, so renaming
  // "Btn" to "BTN" does not clash with the component itself.
  if (name.compare(name_, Qt::CaseInsensitive) != 0 && owner_ != nullptr && owner_->FindComponent(name) != nullptr)
    throw EComponentError(&SDuplicateName, {name});
  name_ = name;
}

TComponent* TComponent::FindComponent(const UnicodeString& name) const {
  if (name.isEmpty()) return nullptr;
  for (TComponent* component : components_)
    if (component->name_.compare(name, Qt::CaseInsensitive) == 0) return component;
  return nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Removing the child before Free clears its owner_, so the child's destructor does not call
    // RemoveComponent on this list a second time.
    RemoveComponent(last);
    Free(last);
  }
}

void TComponent::InsertComponent(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
  component->owner_ = nullptr;
}

}  // namespace vc::platform
