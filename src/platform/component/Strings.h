#pragma once
// A list of text lines, each with an attached value, as a control's Items or
// Lines. Tells its owner of every change.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/component/Persistent.h"

namespace vc::platform {

class TStrings : public TPersistent {
  VC_CLASS(TStrings)

 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  // Both raise EStringListError for an index outside the list.
  UnicodeString Strings(int index) const;
  void SetStrings(int index, const UnicodeString& text);
  std::intptr_t Objects(int index) const;

  int Add(const UnicodeString& text) { return AddObject(text, 0); }
  int AddObject(const UnicodeString& text, std::intptr_t value);
  void Insert(int index, const UnicodeString& text);
  void Delete(int index);
  void Clear();
  // The first line equal to text without regard to case; -1 when none.
  int IndexOf(const UnicodeString& text) const;
  // The first line with that value; -1 when none.
  int IndexOfObject(std::intptr_t value) const;
  // The lines, each ended by a line break; assigning splits at CR LF, LF or CR.
  UnicodeString Text() const;
  void SetText(const UnicodeString& text);

  std::function<void()> OnChange;

 private:
  struct Line {
    UnicodeString text;
    std::intptr_t value;
  };
  void CheckIndex(int index) const;
  void Changed();

  std::vector<Line> lines_;
};

class TStringList : public TStrings {
  VC_CLASS(TStringList)
};

}  // namespace vc::platform
