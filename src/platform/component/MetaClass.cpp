/*
 * Implements the run-time class records: each TMetaClass holds a name, a pointer to its parent's
 * record and its own properties, and lookups walk that chain from the object's class up to
 * TObject, whose record has no parent. TPropInfo wraps getter and setter functions, so a property
 * is read or written without knowing the concrete class.
 */
#include "platform/component/MetaClass.h"

#include "platform/component/Exception.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::platform {

TPropInfo::TPropInfo(const char* name, TPropKind kind) : name_(QString::fromLatin1(name)), kind_(kind) {}

TPropInfo TPropInfo::String(const char* name, StringGetter get, StringSetter set) {
  TPropInfo info(name, TPropKind::String);
  info.getString_ = std::move(get);
  info.setString_ = std::move(set);
  return info;
}

TPropInfo TPropInfo::Object(const char* name, ObjectGetter get) {
  TPropInfo info(name, TPropKind::Object);
  info.getObject_ = std::move(get);
  return info;
}

UnicodeString TPropInfo::GetStrProp(const TObject& instance) const {
  // An object property, which has no string getter, reads as empty text.
  return getString_ ? getString_(instance) : UnicodeString();
}

void TPropInfo::SetStrProp(TObject& instance, const UnicodeString& value) const {
  if (!setString_) throw EPropReadOnly(&SReadOnlyProperty);
  setString_(instance, value);
}

TObject* TPropInfo::GetObjectProp(const TObject& instance) const { return getObject_ ? getObject_(instance) : nullptr; }

TMetaClass::TMetaClass(const char* name, const TMetaClass* parent, std::initializer_list<TPropInfo> properties)
    : name_(QString::fromLatin1(name)), parent_(parent), properties_(properties) {}

bool TMetaClass::InheritsFrom(const TMetaClass& ancestor) const {
  // The chain starts at the class itself, so a class counts as inheriting from its own record.
  for (const TMetaClass* c = this; c != nullptr; c = c->parent_)
    if (c == &ancestor) return true;
  return false;
}

const TPropInfo* TMetaClass::FindProperty(const UnicodeString& name) const {
  // A class's own properties are searched before its parent's, so a redeclared name shadows the
  // ancestor's.
  for (const TMetaClass* c = this; c != nullptr; c = c->parent_)
    for (const TPropInfo& info : c->properties_)
      if (info.Name().compare(name, Qt::CaseInsensitive) == 0) return &info;
  return nullptr;
}

const TMetaClass& TObject::StaticClass() {
  static const TMetaClass cls("TObject", nullptr);
  return cls;
}

UnicodeString TObject::ClassName() const { return ClassType().ClassName(); }

bool TObject::InheritsFrom(const TMetaClass& ancestor) const { return ClassType().InheritsFrom(ancestor); }

void Free(TObject* object) {
  if (object == nullptr) return;
  // Called while the object is still whole, so overrides can still reach derived members.
  object->BeforeDestruction();
  delete object;
}

}  // namespace vc::platform
