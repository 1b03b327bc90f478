#include "platform/ini/IniDocument.h"

#include "platform/core/CodePage1252.h"
#include "platform/core/IntegerText.h"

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

bool sameName(const UnicodeString& a, const UnicodeString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }

UnicodeString withoutQuotes(const UnicodeString& value) {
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
    name = trimBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1));
    return;
  }
  const qsizetype equals = text.indexOf(QLatin1Char('='));
  if (equals < 0) return;
  kind = Kind::Key;
  name = trimBlanks(text.left(equals));
}

IniDocument IniDocument::FromBytes(const AnsiString& bytes) {
  IniDocument document;
  const UnicodeString text = FromCodePage1252(bytes);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
    qsizetype next = end;
    if (next < text.size() && text[next] == QLatin1Char('\r')) ++next;
    if (next < text.size() && text[next] == QLatin1Char('\n')) ++next;
    document.lines_.push_back({text.mid(start, end - start), text.mid(end, next - end)});
    start = next;
  }
  return document;
}

AnsiString IniDocument::ToBytes() const {
  UnicodeString text;
  for (const Line& line : lines_) text += line.text + line.ending;
  return ToCodePage1252(text);
}

std::optional<UnicodeString> IniDocument::Value(const UnicodeString& section,
                                                const UnicodeString& key) const {
  const auto header = findSection(section);
  if (!header) return std::nullopt;
  const auto line = findKey(*header, key);
  if (!line) return std::nullopt;
  const UnicodeString& text = lines_[*line].text;
  const UnicodeString value = trimBlanks(text.mid(text.indexOf(QLatin1Char('=')) + 1));
  return withoutQuotes(value).left(kMaxValueLength);
}

UnicodeString IniDocument::ReadString(const UnicodeString& section, const UnicodeString& key,
                                      const UnicodeString& fallback) const {
  return Value(section, key).value_or(fallback);
}

std::int32_t IniDocument::ReadInteger(const UnicodeString& section, const UnicodeString& key,
                                      std::int32_t fallback) const {
  const auto value = Value(section, key);
  return value ? StrToIntDef(*value, fallback) : fallback;
}

void IniDocument::WriteInteger(const UnicodeString& section, const UnicodeString& key, std::int32_t value) {
  WriteString(section, key, QString::number(value));
}

void IniDocument::WriteString(const UnicodeString& section, const UnicodeString& key,
                              const UnicodeString& value) {
  const auto header = findSection(section);
  if (!header) {
    insertLine(lines_.size(), QLatin1Char('[') + section + QLatin1Char(']'));
    insertLine(lines_.size(), key + QLatin1Char('=') + upToZero(value));
    return;
  }
  if (const auto line = findKey(*header, key)) {
    lines_[*line].text = lines_[*line].name + QLatin1Char('=') + upToZero(value);
    return;
  }
  // After the section's last line that holds something, so blank lines
  // before the next section stay where they are.
  std::size_t at = sectionEnd(*header);
  while (at > *header + 1 && trimBlanks(lines_[at - 1].text).isEmpty()) --at;
  insertLine(at, key + QLatin1Char('=') + upToZero(value));
}

std::optional<std::size_t> IniDocument::findSection(const UnicodeString& section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Kind::Section && sameName(lines_[i].name, section)) return i;
  return std::nullopt;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
  std::size_t end = header + 1;
  while (end < lines_.size() && lines_[end].kind != Line::Kind::Section) ++end;
  return end;
}

std::optional<std::size_t> IniDocument::findKey(std::size_t header, const UnicodeString& key) const {
  const std::size_t end = sectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Line::Kind::Key && sameName(lines_[i].name, key)) return i;
  return std::nullopt;
}

void IniDocument::insertLine(std::size_t at, UnicodeString text) {
  if (at > 0 && lines_[at - 1].ending.isEmpty()) lines_[at - 1].ending = kLineEnd;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), kLineEnd});
}

}  // namespace vc::platform
