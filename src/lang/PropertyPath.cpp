/*
 * Parses the dotted, indexed property paths of language records and walks them over published
 * properties. LcNextField splits a path into parts, LcParseIndexedName reads each part's name and
 * index, and LcResolvePropPath follows object properties and collection items part by part. Index
 * text that is no integer, and items of things that are no collections, raise the platform's
 * exceptions.
 */
#include "lang/PropertyPath.h"

#include "platform/component/Collection.h"
#include "platform/component/Exception.h"
#include "platform/component/MetaClass.h"
#include "platform/core/CodePage1252.h"
#include "platform/core/IntegerText.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::lang {
namespace {

int StrToInt(const AnsiString& text) {
  const UnicodeString wide = FromCodePage1252(text);
  const auto value = TryStrToInt(wide);
  if (!value) throw platform::EConvertError(&platform::SInvalidInteger, {wide});
  return *value;
}

// Item `index` of the collection that `object` is.
platform::TObject* CollectionItem(platform::TObject* object, int index) {
  auto* collection = dynamic_cast<platform::TCollection*>(object);
  if (collection == nullptr) throw platform::EInvalidCast(&platform::SInvalidCast);
  return collection->Items(index);
}

}  // namespace

int LcPosFrom(const AnsiString& sub, const AnsiString& text, int start) {
  if (start < 1 || static_cast<std::size_t>(start) > text.size()) return 0;
  const std::size_t found = text.find(sub, static_cast<std::size_t>(start - 1));
  // Positions are 1-based: finding "." in "Font.Name" from 1 hits index 4 and returns 5.
  return found == AnsiString::npos ? 0 : static_cast<int>(found + 1);
}

AnsiString LcNextField(const AnsiString& text, char delimiter, int& position) {
  if (position < 1 || static_cast<std::size_t>(position) > text.size() + 1) {
    position = 0;
    return {};
  }
  const auto from = static_cast<std::size_t>(position - 1);
  const int found = LcPosFrom(AnsiString(1, delimiter), text, position);
  if (found == 0) {
    position = 0;
    return text.substr(from);
  }
  // For "Font.Name" from 1 the dot is at 5, so "Font" is returned and the position becomes 6. The
  // next call finds no dot, returns "Name" and sets 0.
  position = static_cast<std::size_t>(found) == text.size() ? 0 : found + 1;
  return text.substr(from, static_cast<std::size_t>(found) - 1 - from);
}

void LcParseIndexedName(const AnsiString& part, TPartKind& kind, int& index, AnsiString& name) {
  kind = TPartKind::Name;
  index = 0;
  // A '<' is looked for first; only without one is '(' taken, closing at ')'.
  char closing = '>';
  std::size_t open = part.find('<');
  if (open != AnsiString::npos) {
    kind = TPartKind::Item;
  } else if ((open = part.find('(')) != AnsiString::npos) {
    kind = TPartKind::Line;
    closing = ')';
  } else {
    name = part;
    return;
  }
  name = part.substr(0, open);
  const std::size_t close = part.find(closing, open + 1);
  // Without a closing bracket the index runs to the end of the part.
  index = StrToInt(part.substr(open + 1, close == AnsiString::npos ? AnsiString::npos : close - open - 1));
}

const platform::TPropInfo* LcResolvePropPath(platform::TObject*& object, const std::vector<AnsiString>& parts,
                                             std::size_t partIndex, int& index, TPartKind& kind) {
  // A loop rather than recursion, so a long path cannot exhaust the stack.
  for (std::size_t k = partIndex; k < parts.size(); ++k) {
    AnsiString name;
    LcParseIndexedName(parts[k], kind, index, name);
    const platform::TPropInfo* property = object->ClassType().FindProperty(FromCodePage1252(name));
    if (property == nullptr) return nullptr;
    if (k + 1 == parts.size()) return property;
    if (property->Kind() != platform::TPropKind::Object) return nullptr;
    object = property->GetObjectProp(*object);
    // Only the last part may name a non-object property. A line part before the end stops the walk
    // with `object` at the string list.
    if (object == nullptr || kind == TPartKind::Line) return nullptr;
    if (kind == TPartKind::Item) object = CollectionItem(object, index);
  }
  return nullptr;
}

}  // namespace vc::lang
