#pragma once
// The root of the component classes: every object knows its class, and the
// class knows its name, its parent class and its published properties.
#include "platform/core/Text.h"

namespace vc::platform {

class TMetaClass;

// Declares a class's own class record. Each class defines StaticClass() in its
// .cpp with its name, its parent's record and its published properties.
#define VC_CLASS(Self)                                                                   \
 public:                                                                                 \
  static const ::vc::platform::TMetaClass& StaticClass();                                \
  const ::vc::platform::TMetaClass& ClassType() const override { return StaticClass(); } \
                                                                                         \
 private:

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TMetaClass& StaticClass();
  virtual const TMetaClass& ClassType() const { return StaticClass(); }
  UnicodeString ClassName() const;
  bool InheritsFrom(const TMetaClass& ancestor) const;

  // Runs just before an owner or Free() deletes the object.
  virtual void BeforeDestruction() {}
};

// Runs BeforeDestruction() and deletes the object; nothing for none.
void Free(TObject* object);

}  // namespace vc::platform
