#pragma once
// The text of an INI file in memory, read and changed the way the Windows
// profile-string functions do it: sections and keys found without regard to
// case, values written as they stand, lines the document does not touch kept
// byte for byte.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {

class IniDocument {
 public:
  // A value read back holds at most this many characters.
  static constexpr qsizetype kMaxValueLength = 2047;

  IniDocument() = default;
  // The file's bytes in the program's code page.
  static IniDocument FromBytes(const AnsiString& bytes);
  AnsiString ToBytes() const;

  // The key's value as the profile functions give it back: blanks around it
  // removed, then one pair of matching single or double quotes around the
  // whole value, then cut to kMaxValueLength. Empty when the key is missing.
  std::optional<UnicodeString> Value(const UnicodeString& section, const UnicodeString& key) const;

  // The value, or `fallback` when the key is missing.
  UnicodeString ReadString(const UnicodeString& section, const UnicodeString& key,
                           const UnicodeString& fallback) const;
  // Decimal, or hexadecimal after "0x", "0X" or "$"; a missing key or any
  // other text gives `fallback`.
  std::int32_t ReadInteger(const UnicodeString& section, const UnicodeString& key,
                           std::int32_t fallback) const;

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

  std::optional<std::size_t> findSection(const UnicodeString& section) const;
  std::size_t sectionEnd(std::size_t header) const;
  std::optional<std::size_t> findKey(std::size_t header, const UnicodeString& key) const;
  void insertLine(std::size_t at, UnicodeString text);

  std::vector<Line> lines_;
};

}  // namespace vc::platform
