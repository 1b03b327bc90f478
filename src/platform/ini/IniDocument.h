#pragma once
// The text of an INI file in memory, read and changed the way the Windows
// profile-string functions do it: sections and keys found without regard to
// case, values written as they stand, lines the document does not touch kept
// byte for byte. An index over the sections and their keys keeps every lookup
// and every key added at the end of the file independent of the file's size.
#include <QHashFunctions>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {

class IniDocument {
 public:
  // A value read back holds at most this many characters.
  static constexpr qsizetype kMaxValueLength = 2047;

  IniDocument() = default;
  // The file's bytes in any of the encodings of IniFileText.h; a byte-order
  // mark is no part of the first line.
  static IniDocument FromBytes(const AnsiString& bytes);
  // In the program's code page, unless the text holds a character it has not.
  AnsiString ToBytes() const;

  // The key's value as it stands on its line: blanks around it removed, then
  // one pair of matching single or double quotes around the whole value; not
  // cut. Empty when the key is missing.
  std::optional<UnicodeString> Value(const UnicodeString& section, const UnicodeString& key) const;

  // The value as the profile functions give it back (Value(), cut to
  // kMaxValueLength), or `fallback` when the key is missing.
  UnicodeString ReadString(const UnicodeString& section, const UnicodeString& key,
                           const UnicodeString& fallback) const;
  // Decimal, or hexadecimal after "0x", "0X" or "$"; a missing key or any
  // other text gives `fallback`.
  std::int32_t ReadInteger(const UnicodeString& section, const UnicodeString& key,
                           std::int32_t fallback) const;

  // The names of the section's keys as they are spelled in the file, in no
  // particular order; a name that appears twice counts once.
  std::vector<UnicodeString> KeyNames(const UnicodeString& section) const;

  // Replaces the key's value in place, or adds the key at the end of its
  // section, or the section at the end of the document. The value is written
  // as it stands, up to a zero character.
  void WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value);
  // Integers are written as decimal text.
  void WriteInteger(const UnicodeString& section, const UnicodeString& key, std::int32_t value);

 private:
  struct Line {
    enum class Kind { Other, Section, Key };
    Line(UnicodeString text, UnicodeString ending);
    UnicodeString text;
    UnicodeString ending;  // "\r\n", "\n", "\r" or empty on a last line without one
    Kind kind = Kind::Other;
    UnicodeString name;  // of the section or key, without the blanks around it
  };

  struct NameHash {
    std::size_t operator()(const UnicodeString& name) const { return qHash(name); }
  };
  // Lines of a section's first appearance; later sections of the same name
  // are not read, as the profile functions read none.
  struct SectionIndex {
    std::size_t header;
    std::size_t end;  // the next section's header, or the end of the document
    std::unordered_map<UnicodeString, std::size_t, NameHash> keys;  // by case-folded name, first line
  };

  const SectionIndex* findSection(const UnicodeString& section) const;
  std::optional<std::size_t> findKey(const UnicodeString& section, const UnicodeString& key) const;
  // The index of the section whose header is that line, when it is the
  // section's first appearance; null otherwise.
  SectionIndex* indexSection(std::size_t header);
  void indexKey(std::size_t at, SectionIndex& owner);
  // Every line from `at` on has moved one down.
  void shiftIndexFrom(std::size_t at);
  // `owner`: the section the new line belongs to; null for a section header.
  void insertLine(std::size_t at, UnicodeString text, SectionIndex* owner);

  std::vector<Line> lines_;
  std::unordered_map<UnicodeString, SectionIndex, NameHash> sections_;  // by case-folded name
};

}  // namespace vc::platform
