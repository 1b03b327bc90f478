#pragma once
// Run-time class information: class names, the parent chain and published
// properties, looked up by name without regard to case.
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/component/Object.h"

namespace vc::platform {

// String stands for the class library's long ANSI string properties (captions,
// hints, texts): read and written here as UTF-16 text. Object: a property that
// holds an object (a font, an editor's properties, a string list, a collection).
enum class TPropKind { String, Object };

// One published property: its name, kind and access. A string property
// without a setter is read-only.
class TPropInfo {
 public:
  using StringGetter = std::function<UnicodeString(const TObject&)>;
  using StringSetter = std::function<void(TObject&, const UnicodeString&)>;
  using ObjectGetter = std::function<TObject*(const TObject&)>;

  static TPropInfo String(const char* name, StringGetter get, StringSetter set = {});
  static TPropInfo Object(const char* name, ObjectGetter get);

  const UnicodeString& Name() const { return name_; }
  TPropKind Kind() const { return kind_; }
  bool IsWritable() const { return static_cast<bool>(setString_); }

  UnicodeString GetStrProp(const TObject& instance) const;
  // Raises EPropReadOnly for a read-only property.
  void SetStrProp(TObject& instance, const UnicodeString& value) const;
  TObject* GetObjectProp(const TObject& instance) const;

 private:
  TPropInfo(const char* name, TPropKind kind);

  UnicodeString name_;
  TPropKind kind_;
  StringGetter getString_;
  StringSetter setString_;
  ObjectGetter getObject_;
};

class TMetaClass {
 public:
  TMetaClass(const char* name, const TMetaClass* parent, std::initializer_list<TPropInfo> properties = {});

  UnicodeString ClassName() const { return name_; }
  const TMetaClass* ClassParent() const { return parent_; }
  bool InheritsFrom(const TMetaClass& ancestor) const;

  // The published property of this class or its nearest ancestor that has one
  // of that name (case ignored); none when no class in the chain has it.
  const TPropInfo* FindProperty(const UnicodeString& name) const;

 private:
  UnicodeString name_;
  const TMetaClass* parent_;
  std::vector<TPropInfo> properties_;
};

// Defines Self::StaticClass(): the class record named after Self, below
// Parent's, with Self's own published properties (if any) after them.
#define VC_DEFINE_CLASS(Self, Parent, ...)                                                                  \
  const ::vc::platform::TMetaClass& Self::StaticClass() {                                                   \
    static const ::vc::platform::TMetaClass cls(#Self, &Parent::StaticClass() __VA_OPT__(, {__VA_ARGS__})); \
    return cls;                                                                                             \
  }

// Property builders over member functions, for StaticClass() definitions.
template <class C>
TPropInfo StringProperty(const char* name, UnicodeString (C::*get)() const,
                         void (C::*set)(const UnicodeString&) = nullptr) {
  TPropInfo::StringSetter setter;
  if (set != nullptr) setter = [set](TObject& o, const UnicodeString& v) { (static_cast<C&>(o).*set)(v); };
  return TPropInfo::String(
      name, [get](const TObject& o) { return (static_cast<const C&>(o).*get)(); }, std::move(setter));
}

template <class C, class O>
TPropInfo ObjectProperty(const char* name, O* (C::*get)() const) {
  return TPropInfo::Object(name, [get](const TObject& o) -> TObject* { return (static_cast<const C&>(o).*get)(); });
}

}  // namespace vc::platform
