#pragma once
// Property paths of the language file's class records: "Caption",
// "Font.Name", "Items(2)", "Columns<1>.Caption". Positions count from 1.
#include <cstddef>
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {
class TObject;
class TPropInfo;
}  // namespace vc::platform

namespace vc::lang {

// How a part reaches on from its property: kind 0 the property itself, kind 1
// "Name(i)" line i of a string list, kind 2 "Name<i>" item i of a collection.
enum class TPartKind { Name = 0, Line = 1, Item = 2 };

// The first position at or after `start` at which `sub` occurs in `text`; 0 when none.
int LcPosFrom(const AnsiString& sub, const AnsiString& text, int start);

// The characters from `position` up to the next `delimiter`. `position` moves
// past the delimiter, or to 0 when `text` has no more fields (a delimiter at
// the very end gives no empty last field); a `position` of 0 gives nothing.
AnsiString LcNextField(const AnsiString& text, char delimiter, int& position);

// Splits a part into its property name, kind and index; raises EConvertError
// when the index is no integer.
void LcParseIndexedName(const AnsiString& part, TPartKind& kind, int& index, AnsiString& name);

// Walks the published properties that parts[partIndex...] name, starting at
// `object`: the property the last part names, or none. `object` is left at the
// object the walk stopped at (a string list for a line), `kind` and `index` at
// the values of the part read last. Raises EInvalidCast for an item of
// something that is no collection and EListError for an item out of range.
const platform::TPropInfo* LcResolvePropPath(platform::TObject*& object, const std::vector<AnsiString>& parts,
                                             std::size_t partIndex, int& index, TPartKind& kind);

}  // namespace vc::lang
