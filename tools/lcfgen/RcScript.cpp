/*
 * Builds the binary bodies of a language file's resources and wraps each one as an RCDATA block of
 * a resource script. RcScript emits the header first, then one resource per string entry, then one
 * per class. Each body reserves its offset/size tables as zeros, appends the data behind them, and
 * then patches the table slots in place with PutInt32. Integers are 32-bit little-endian and texts
 * are UTF-16 little-endian.
 */
#include "RcScript.h"

namespace lcfgen {
namespace {

constexpr std::int32_t kNeutralColumnFlag = 1;
constexpr std::int32_t kNoText = -1;

void PutInt32(QByteArray& body, qsizetype at, std::int32_t value) {
  // Overwrites four bytes that must already exist at `at`, low byte first, so 0x01020304 becomes
  // 04 03 02 01.
  for (int i = 0; i < 4; ++i) body[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

void AppendInt32(QByteArray& body, std::int32_t value) {
  body.append(4, '\0');
  PutInt32(body, body.size() - 4, value);
}

void AppendUtf16(QByteArray& body, const QString& text) {
  for (QChar c : text) {
    body.append(static_cast<char>(c.unicode() & 0xFF));
    body.append(static_cast<char>(c.unicode() >> 8));
  }
}

void PadToEven(QByteArray& body) {
  // Keeps the UTF-16 texts that follow the key on a 2-byte boundary, so each code unit falls into
  // one emitted word.
  if (body.size() % 2 != 0) body.append('\0');
}

// A table of (offset, size) pairs at `table`, followed by the texts at the end
// of `body`; offsets count from `origin`. A missing text has size -1.
void AppendTexts(QByteArray& body, qsizetype origin, qsizetype table, const Translations& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const qsizetype pair = table + static_cast<qsizetype>(8 * i);
    // A missing text keeps the zero offset the caller reserved and only gets size -1, so the table
    // must be preallocated before this call.
    if (!texts[i]) {
      PutInt32(body, pair + 4, kNoText);
      continue;
    }
    PutInt32(body, pair, static_cast<std::int32_t>(body.size() - origin));
    // Size is in bytes, two per UTF-16 code unit, so "abc" gives 6.
    PutInt32(body, pair + 4, static_cast<std::int32_t>(2 * texts[i]->size()));
    AppendUtf16(body, *texts[i]);
  }
}

QByteArray Record(const PropertyRecord& record) {
  QByteArray body;
  AppendInt32(body, 0);
  AppendInt32(body, static_cast<std::int32_t>(record.key.size()));
  const qsizetype table = body.size();
  body.append(static_cast<qsizetype>(8 * record.values.size()), '\0');
  // Patches the first word with the key's offset, which is the 8-byte header plus the table, so
  // two values give 8 + 16 = 24.
  PutInt32(body, 0, static_cast<std::int32_t>(body.size()));
  body.append(record.key);
  PadToEven(body);
  AppendTexts(body, 0, table, record.values);
  return body;
}

void AppendResource(QByteArray& script, const QByteArray& name, const QByteArray& body) {
  script += "\"" + name + "\" RCDATA\nBEGIN\n";
  // Bytes are paired into 16-bit words, low byte first, so 41 00 prints as 0x0041. An odd final
  // byte gets a zero high byte.
  for (qsizetype i = 0; i < body.size(); i += 2) {
    const auto low = static_cast<unsigned char>(body[i]);
    const auto high = i + 1 < body.size() ? static_cast<unsigned char>(body[i + 1]) : 0;
    script += (i % 16 == 0 ? "  " : " ") + QByteArray("0x") + QByteArray::number(high << 8 | low, 16).rightJustified(4, '0');
    // Eight words go on each line, and the last word ends without a comma.
    script += i + 2 < body.size() ? (i % 16 == 14 ? ",\n" : ",") : "\n";
  }
  script += "END\n\n";
}

}  // namespace

QByteArray HeaderBody(const LanguageSource& source) {
  QByteArray body("LCHEADER");
  AppendInt32(body, source.flags);
  AppendInt32(body, static_cast<std::int32_t>(source.languages.size()));
  for (const Language& language : source.languages) AppendInt32(body, static_cast<std::int32_t>(language.locale));
  // Code pages follow the locales only for version 2, which also selects the LCHEADE2 resource
  // name in RcScript.
  if (source.headerVersion == 2) {
    for (const Language& language : source.languages) AppendInt32(body, language.codePage);
  }
  return body;
}

QByteArray StringBody(const LanguageSource& source, const StringEntry& entry) {
  Translations columns = entry.texts;
  // With the flag bit set, an empty first column is written as a size -1 slot ahead of the
  // translations.
  if (source.flags & kNeutralColumnFlag) columns.insert(columns.begin(), std::nullopt);
  QByteArray body(static_cast<qsizetype>(8 * columns.size()), '\0');
  AppendTexts(body, 0, 0, columns);
  return body;
}

QByteArray ClassBody(const ClassEntry& entry) {
  QByteArray body;
  AppendInt32(body, static_cast<std::int32_t>(entry.name.size()));
  body.append(entry.name);
  AppendInt32(body, static_cast<std::int32_t>(entry.records.size()));
  const qsizetype table = body.size();
  body.append(static_cast<qsizetype>(8 * entry.records.size()), '\0');
  for (std::size_t i = 0; i < entry.records.size(); ++i) {
    const QByteArray record = Record(entry.records[i]);
    // Record offsets count from the start of this table, not from the body start as text offsets
    // do.
    PutInt32(body, table + static_cast<qsizetype>(8 * i), static_cast<std::int32_t>(body.size() - table));
    PutInt32(body, table + static_cast<qsizetype>(8 * i) + 4, static_cast<std::int32_t>(record.size()));
    body.append(record);
  }
  return body;
}

QByteArray RcScript(const LanguageSource& source) {
  QByteArray script("// Generated language file; edit its source instead.\n\n");
  AppendResource(script, source.headerVersion == 2 ? "LCHEADE2" : "LCHEADER", HeaderBody(source));
  for (const StringEntry& entry : source.strings) {
    AppendResource(script, QByteArray::number(entry.identifier), StringBody(source, entry));
  }
  // Class resources are named by the upper-cased class name, and string resources by their decimal
  // identifier.
  for (const ClassEntry& entry : source.classes) AppendResource(script, entry.name.toUpper(), ClassBody(entry));
  return script;
}

}  // namespace lcfgen
