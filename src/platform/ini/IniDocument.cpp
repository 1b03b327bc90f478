/*
 * Holds an INI file as a vector of lines, each keeping its own text and line ending, beside an
 * index from case-folded section names to the header line, end line and case-folded key names of
 * each section's first appearance. FromBytes decodes the bytes, splits and classifies the lines
 * and fills the index as it goes. Reads go through the index to one line and parse the text after
 * its first '='. Writes either rebuild a key's line in place or go through insertLine, which
 * renumbers every stored line number at or after the new line so the index keeps matching lines_.
 */
#include "platform/ini/IniDocument.h"

#include "platform/core/IntegerText.h"
#include "platform/ini/IniFileText.h"

namespace vc::platform {
namespace {
const UnicodeString kLineEnd = QStringLiteral("\r\n");

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

UnicodeString trimBlanks(const UnicodeString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.mid(begin, end - begin);
}

bool isQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }

UnicodeString withoutQuotes(const UnicodeString& value) {
  // Both ends must hold the same quote character and the value needs two characters, so a lone
  // quote or a mismatched pair stays as it is.
  if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

UnicodeString upToZero(const UnicodeString& text) {
  const qsizetype zero = text.indexOf(QChar(0));
  return zero < 0 ? text : text.left(zero);
}
}  // namespace

IniDocument::Line::Line(UnicodeString lineText, UnicodeString lineEnding)
    : text(std::move(lineText)), ending(std::move(lineEnding)) {
  const UnicodeString trimmed = trimBlanks(text);
  if (trimmed.startsWith(QLatin1Char('['))) {
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    kind = Kind::Section;
    // With no ']' the rest of the line is the name; "[ Main ] x" has ']' at 7, so mid(1, 6) is "
    // Main " and the name is "Main".
    name = trimBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1));
    return;
  }
  // Any other line with an '=' is a key named by the trimmed text before its first '='; a line
  // without one stays Other.
  const qsizetype equals = text.indexOf(QLatin1Char('='));
  if (equals < 0) return;
  kind = Kind::Key;
  name = trimBlanks(text.left(equals));
}

IniDocument IniDocument::FromBytes(const AnsiString& bytes) {
  IniDocument document;
  const UnicodeString text = IniFileText(bytes);
  // Null before the first header and after a repeated header, so those lines enter no section's
  // index.
  SectionIndex* current = nullptr;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
    qsizetype next = end;
    // The ending is "\r\n", a lone "\r" or a lone "\n"; the last line may have none, and an empty
    // text gives no lines at all.
    if (next < text.size() && text[next] == QLatin1Char('\r')) ++next;
    if (next < text.size() && text[next] == QLatin1Char('\n')) ++next;
    document.lines_.push_back({text.mid(start, end - start), text.mid(end, next - end)});
    const std::size_t at = document.lines_.size() - 1;
    if (document.lines_[at].kind == Line::Kind::Section) {
      current = document.indexSection(at);
    } else if (current != nullptr) {
      current->end = at + 1;
      document.indexKey(at, *current);
    }
    start = next;
  }
  return document;
}

AnsiString IniDocument::ToBytes() const {
  UnicodeString text;
  for (const Line& line : lines_) text += line.text + line.ending;
  return IniFileBytes(text);
}

std::optional<UnicodeString> IniDocument::Value(const UnicodeString& section,
                                                const UnicodeString& key) const {
  const auto line = findKey(section, key);
  if (!line) return std::nullopt;
  const UnicodeString& text = lines_[*line].text;
  // The value starts after the first '=', so "k = 'a b' " gives a b.
  return withoutQuotes(trimBlanks(text.mid(text.indexOf(QLatin1Char('=')) + 1)));
}

UnicodeString IniDocument::ReadString(const UnicodeString& section, const UnicodeString& key,
                                      const UnicodeString& fallback) const {
  const auto value = Value(section, key);
  return value ? value->left(kMaxValueLength) : fallback;
}

std::int32_t IniDocument::ReadInteger(const UnicodeString& section, const UnicodeString& key,
                                      std::int32_t fallback) const {
  const auto value = Value(section, key);
  return value ? StrToIntDef(value->left(kMaxValueLength), fallback) : fallback;
}

std::vector<UnicodeString> IniDocument::KeyNames(const UnicodeString& section) const {
  std::vector<UnicodeString> names;
  if (const SectionIndex* index = findSection(section)) {
    names.reserve(index->keys.size());
    for (const auto& [folded, line] : index->keys) names.push_back(lines_[line].name);
  }
  return names;
}

void IniDocument::WriteInteger(const UnicodeString& section, const UnicodeString& key, std::int32_t value) {
  WriteString(section, key, QString::number(value));
}

void IniDocument::WriteString(const UnicodeString& section, const UnicodeString& key,
                              const UnicodeString& value) {
  auto found = sections_.find(section.toCaseFolded());
  if (found == sections_.end()) {
    insertLine(lines_.size(), QLatin1Char('[') + section + QLatin1Char(']'), nullptr);
    // Looked up again because insertLine indexes the new header itself and returns nothing;
    // references to the map's elements stay valid across its inserts.
    found = sections_.find(section.toCaseFolded());
  }
  SectionIndex& index = found->second;
  if (const auto line = index.keys.find(key.toCaseFolded()); line != index.keys.end()) {
    // The line is rebuilt from the name as spelled in the file, '=' and the new value, so the old
    // blanks and quotes go; its ending stays.
    lines_[line->second].text = lines_[line->second].name + QLatin1Char('=') + upToZero(value);
    return;
  }
  // After the section's last line that holds something, so blank lines
  // before the next section stay where they are.
  std::size_t at = index.end;
  while (at > index.header + 1 && trimBlanks(lines_[at - 1].text).isEmpty()) --at;
  // Example: header at 0, "a=1" at 1, a blank line at 2, end 3; at moves back to 2, the new key
  // lands there and the blank line moves to 3. The new line uses the caller's spelling of the key.
  insertLine(at, key + QLatin1Char('=') + upToZero(value), &index);
}

const IniDocument::SectionIndex* IniDocument::findSection(const UnicodeString& section) const {
  const auto found = sections_.find(section.toCaseFolded());
  return found == sections_.end() ? nullptr : &found->second;
}

std::optional<std::size_t> IniDocument::findKey(const UnicodeString& section, const UnicodeString& key) const {
  const SectionIndex* index = findSection(section);
  if (index == nullptr) return std::nullopt;
  const auto line = index->keys.find(key.toCaseFolded());
  if (line == index->keys.end()) return std::nullopt;
  return line->second;
}

IniDocument::SectionIndex* IniDocument::indexSection(std::size_t header) {
  // try_emplace keeps the first section of a name; end starts just past the header and is grown by
  // FromBytes or insertLine.
  const auto [entry, added] =
      sections_.try_emplace(lines_[header].name.toCaseFolded(), SectionIndex{header, header + 1, {}});
  return added ? &entry->second : nullptr;
}

void IniDocument::indexKey(std::size_t at, SectionIndex& owner) {
  // Only Key lines are indexed, and a key repeated in the section keeps its first line.
  if (lines_[at].kind == Line::Kind::Key) owner.keys.try_emplace(lines_[at].name.toCaseFolded(), at);
}

void IniDocument::shiftIndexFrom(std::size_t at) {
  for (auto& [name, index] : sections_) {
    if (index.header >= at) ++index.header;
    // A section ending exactly at `at` is not widened here; insertLine grows only the owner.
    if (index.end > at) ++index.end;
    for (auto& [key, line] : index.keys)
      if (line >= at) ++line;
  }
}

void IniDocument::insertLine(std::size_t at, UnicodeString text, SectionIndex* owner) {
  // A last line without an ending gets "\r\n", so the new line does not run into it.
  if (at > 0 && lines_[at - 1].ending.isEmpty()) lines_[at - 1].ending = kLineEnd;
  const bool atOwnersEnd = owner != nullptr && owner->end == at;
  const bool inside = at < lines_.size();
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), kLineEnd});
  // Lines are added at the end of the file but for a key in an earlier section.
  if (inside) shiftIndexFrom(at);
  if (atOwnersEnd) ++owner->end;
  // The new line classifies itself, so a header gets its own index and a key enters the owner's
  // map.
  if (lines_[at].kind == Line::Kind::Section)
    indexSection(at);
  else if (owner != nullptr)
    indexKey(at, *owner);
}

}  // namespace vc::platform
