#pragma once
// The readable source of a language file (see assets/lang/README.md): its
// languages, translated resource strings and per-class property records.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lcfgen {

struct Language {
  QString key;
  std::uint32_t locale;
  std::int32_t codePage;
};

// One translated text in each language; none where a language has no text.
using Translations = std::vector<std::optional<QString>>;

struct StringEntry {
  std::uint32_t identifier;
  Translations texts;
};

struct PropertyRecord {
  QByteArray key;  // "Component-Property.Path"
  Translations values;
};

struct ClassEntry {
  QByteArray name;
  std::vector<PropertyRecord> records;
};

struct LanguageSource {
  int headerVersion = 2;
  std::int32_t flags = 0;
  std::vector<Language> languages;
  std::vector<StringEntry> strings;
  std::vector<ClassEntry> classes;
};

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the source text; throws SourceError with the line of the first fault.
LanguageSource ParseLanguageSource(const QString& text);

}  // namespace lcfgen
