#pragma once
// The editors' common shape: an editor's settings live in its Properties
// object, which also carries the change event.
#include <memory>

#include "platform/component/WinControl.h"

namespace vc::platform {

class TcxCustomEditProperties : public TPersistent {
  VC_CLASS(TcxCustomEditProperties)

 public:
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Fires when the editor's value changes, whether the operator or code changed it.
  TNotifyEvent OnChange;

  // The editor shows changed settings here.
  std::function<void()> OnSettingsChange;

 protected:
  void SettingsChanged() {
    if (OnSettingsChange) OnSettingsChange();
  }

 private:
  bool readOnly_ = false;
};

class TcxCustomEdit : public TWinControl {
  VC_CLASS(TcxCustomEdit)

 public:
  TcxCustomEdit(TComponent* owner, WidgetMaker makeWidget, std::unique_ptr<TcxCustomEditProperties> properties);
  ~TcxCustomEdit() override;

  TcxCustomEditProperties* Properties() const { return properties_.get(); }

 protected:
  // Runs Properties.OnChange; exceptions go to the caller (code changed the value).
  void Changed();
  // The operator changed the value: exceptions go to the application's exception event.
  void ChangedFromEvent() {
    RunFromEvent([this] { Changed(); });
  }

 private:
  std::unique_ptr<TcxCustomEditProperties> properties_;
};

}  // namespace vc::platform
