/*
 * Applies one translated property record to a window. Load reads the record's key and the selected
 * language's value, and splits the key at '-' into a component name and a property path. Apply
 * finds the component, walks the path and writes the value to a string property or to a line of a
 * string list.
 */
#include "lang/Prop.h"

#include <vector>

#include "lang/LcCodePage.h"
#include "lang/Lcf.h"
#include "lang/PropertyPath.h"
#include "platform/codepage/CodePage.h"
#include "platform/component/Component.h"
#include "platform/component/MetaClass.h"
#include "platform/component/Strings.h"
#include "platform/core/CodePage1252.h"

namespace vc::lang {
namespace {

std::vector<AnsiString> SplitPath(const AnsiString& path) {
  std::vector<AnsiString> parts;
  // A path without dots, or an empty one, gives a single part: "Font.Name" gives "Font" and
  // "Name", and "" gives one empty part.
  int position = 1;
  while (position > 0) parts.push_back(LcNextField(path, '.', position));
  return parts;
}

void ApplyToProperty(const platform::TPropInfo& property, platform::TObject& object, const UnicodeString& value) {
  if (property.Kind() != platform::TPropKind::String || !property.IsWritable()) return;
  if (property.GetStrProp(object) != value) property.SetStrProp(object, value);
}

// A line keeps the text as the language's code page holds it.
void ApplyToLine(platform::TStrings& lines, int index, const UnicodeString& value, int codePage) {
  if (index < 0 || index >= lines.Count()) return;
  // Converting to the code page and back drops what that code page cannot hold.
  const UnicodeString text = platform::MultiByteToWideChar(codePage, LcWideToAnsi(value, codePage));
  if (lines.Strings(index) != text) lines.SetStrings(index, text);
}

}  // namespace

platform::TComponent* LcFindComponent(platform::TComponent& root, const AnsiString& name) {
  const UnicodeString wide = FromCodePage1252(name);
  if (root.Name().compare(wide, Qt::CaseInsensitive) == 0) return &root;
  return root.FindComponent(wide);
}

bool TProp::Load(const ResourceView& record) {
  const auto keyOffset = record.Int32(0);
  const auto keyLength = record.Int32(4);
  const auto key = keyOffset && keyLength ? record.Bytes(*keyOffset, *keyLength) : std::nullopt;
  // The key's offset and length take the first 8 bytes, followed by one offset-and-size pair per
  // language: language 2 reads offsets 24 and 28.
  const std::int64_t pair = 8 + 8 * std::int64_t{FLcf.LangIndex()};
  const auto valueOffset = record.Int32(pair);
  const auto valueSize = record.Int32(pair + 4);
  FHasValue = key && valueOffset && valueSize && *valueSize >= 0;
  // Load still succeeds when parts are missing; the entry just has no value and is skipped.
  if (!FHasValue) return true;
  const auto value = record.Utf16(*valueOffset, *valueSize);
  FHasValue = value.has_value();
  if (!FHasValue) return true;
  FValue = *value;
  const AnsiString keyText(reinterpret_cast<const char*>(key->data()), key->size());
  int position = 1;
  // A key of "Button1-Caption" gives component "Button1" and path "Caption".
  FComponentName = LcNextField(keyText, '-', position);
  FPropPath = LcNextField(keyText, '-', position);
  return true;
}

void TProp::Apply(platform::TComponent& form) const {
  platform::TComponent* target = LcFindComponent(form, FComponentName);
  if (target == nullptr) return;
  platform::TObject* object = target;
  int index = 0;
  TPartKind kind = TPartKind::Name;
  if (const platform::TPropInfo* property = LcResolvePropPath(object, SplitPath(FPropPath), 0, index, kind)) {
    ApplyToProperty(*property, *object, FValue);
    return;
  }
  auto* lines = dynamic_cast<platform::TStrings*>(object);
  if (lines != nullptr && kind == TPartKind::Line) ApplyToLine(*lines, index, FValue, FLcf.CodePage());
}

}  // namespace vc::lang
