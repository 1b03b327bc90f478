/*
 * Keeps the lines as text-value pairs in a vector. Each call that changes the list checks its
 * index first, then changes the vector, and then calls OnChange. So a rejected index raises
 * EStringListError before anything changes, and a handler always sees the list already changed.
 * Text and SetText convert between the list and one string with line breaks.
 */
#include "platform/component/Strings.h"

#include <QRegularExpression>

#include "platform/component/Exception.h"
#include "platform/component/MetaClass.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::platform {

VC_DEFINE_CLASS(TStrings, TPersistent)

VC_DEFINE_CLASS(TStringList, TStrings)

UnicodeString TStrings::Strings(int index) const {
  CheckIndex(index);
  return lines_[static_cast<std::size_t>(index)].text;
}

void TStrings::SetStrings(int index, const UnicodeString& text) {
  CheckIndex(index);
  lines_[static_cast<std::size_t>(index)].text = text;
  Changed();
}

std::intptr_t TStrings::Objects(int index) const {
  CheckIndex(index);
  return lines_[static_cast<std::size_t>(index)].value;
}

int TStrings::AddObject(const UnicodeString& text, std::intptr_t value) {
  lines_.push_back({text, value});
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int index, const UnicodeString& text) {
  // An index equal to Count appends. Any other index outside the list throws.
  if (index != Count()) CheckIndex(index);
  lines_.insert(lines_.begin() + index, {text, 0});
  Changed();
}

void TStrings::Delete(int index) {
  CheckIndex(index);
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list does not call OnChange, but SetText always does, even when it is given
  // an empty text.
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

int TStrings::IndexOf(const UnicodeString& text) const {
  for (int i = 0; i < Count(); ++i)
    if (lines_[static_cast<std::size_t>(i)].text.compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int TStrings::IndexOfObject(std::intptr_t value) const {
  for (int i = 0; i < Count(); ++i)
    if (lines_[static_cast<std::size_t>(i)].value == value) return i;
  return -1;
}

UnicodeString TStrings::Text() const {
  UnicodeString text;
  // Every line, the last one too, ends with CR LF, so SetText(Text()) gives back the same lines as
  // long as no line holds a break of its own.
  for (const Line& line : lines_) text += line.text + QStringLiteral("\r\n");
  return text;
}

void TStrings::SetText(const UnicodeString& text) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  lines_.clear();
  QStringList parts = text.split(lineBreak);
  // Example: "a\r\nb\n" splits into "a", "b" and "", and the final empty part is dropped, which
  // leaves two lines. An empty text splits into one empty part, which is dropped, which leaves no
  // lines.
  if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
  for (const QString& part : parts) lines_.push_back({part, 0});
  Changed();
}

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EStringListError(&SListIndexError, {QString::number(index)});
}

void TStrings::Changed() {
  if (OnChange) OnChange();
}

}  // namespace vc::platform
