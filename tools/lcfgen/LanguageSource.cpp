/*
 * Parses the line-based language source into a LanguageSource. Parser reads the lines in order and
 * dispatches each one on its first word. It keeps current_ pointing at the Translations of the
 * latest string or record, so the language-keyed lines that follow fill it in. Header, flags and
 * language lines must come before any string or class, because each entry's Translations is sized
 * to the language count when the entry starts. Any fault throws SourceError naming the one-based
 * line.
 */
#include "LanguageSource.h"

#include <QRegularExpression>
#include <set>

namespace lcfgen {
namespace {

[[noreturn]] void Fail(int line, const QString& message) {
  throw SourceError(QStringLiteral("line %1: %2").arg(line).arg(message).toStdString());
}

std::int64_t ParseInteger(const QString& word, int line) {
  bool ok = false;
  // Only a leading "0x" or "0X" selects base 16. For example, "0x407" gives 1031, while "-0x1"
  // fails as a decimal number.
  const std::int64_t value = word.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                 ? word.mid(2).toLongLong(&ok, 16)
                                 : word.toLongLong(&ok, 10);
  if (!ok) Fail(line, QStringLiteral("\"%1\" is not a number").arg(word));
  return value;
}

// A double-quoted text with the escapes \\ \" \n \r \t and \uXXXX.
QString ParseQuoted(const QString& rest, int line) {
  if (!rest.startsWith(QLatin1Char('"'))) Fail(line, QStringLiteral("a quoted text is expected"));
  QString text;
  // Starts past the opening quote. The loop stops on the first unescaped quote, leaving i on the
  // closing quote.
  qsizetype i = 1;
  for (; i < rest.size() && rest[i] != QLatin1Char('"'); ++i) {
    if (rest[i] != QLatin1Char('\\')) {
      text += rest[i];
      continue;
    }
    // A backslash at the very end leaves i at rest.size(), which the check after the loop reports
    // as a missing closing quote.
    if (++i >= rest.size()) break;
    switch (rest[i].unicode()) {
      case '\\': text += QLatin1Char('\\'); break;
      case '"': text += QLatin1Char('"'); break;
      case 'n': text += QLatin1Char('\n'); break;
      case 'r': text += QLatin1Char('\r'); break;
      case 't': text += QLatin1Char('\t'); break;
      case 'u': {
        bool ok = false;
        const ushort unit = rest.mid(i + 1, 4).toUShort(&ok, 16);
        if (!ok || rest.mid(i + 1, 4).size() != 4) Fail(line, QStringLiteral("\\u needs four hex digits"));
        text += QChar(unit);
        i += 4;
        break;
      }
      default: Fail(line, QStringLiteral("unknown escape \\%1").arg(rest[i]));
    }
  }
  if (i >= rest.size()) Fail(line, QStringLiteral("the text has no closing quote"));
  const QString after = rest.mid(i + 1).trimmed();
  // Only whitespace or a '#' comment may follow the closing quote.
  if (!after.isEmpty() && !after.startsWith(QLatin1Char('#'))) Fail(line, QStringLiteral("text after the closing quote"));
  return text;
}

QByteArray AsciiName(const QString& word, int line) {
  for (QChar c : word) {
    // Refuses spaces, control characters and anything beyond ASCII, so the Latin-1 conversion
    // below keeps every character.
    if (c.unicode() <= 0x20 || c.unicode() >= 0x7F) Fail(line, QStringLiteral("\"%1\" must be printable ASCII").arg(word));
  }
  return word.toLatin1();
}

class Parser {
 public:
  LanguageSource Parse(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
      line_ = i + 1;
      parseLine(lines[i].trimmed());
    }
    return std::move(source_);
  }

 private:
  void parseLine(const QString& line) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) return;
    // Splits at the first whitespace. rest is kept whole so value() can read quoted texts with
    // spaces in them, and it is also split into args for the directives.
    const qsizetype space = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString word = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space).trimmed();
    const QStringList args = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (word == QLatin1String("header")) return header(args);
    if (word == QLatin1String("flags")) return flags(args);
    if (word == QLatin1String("language")) return language(args);
    if (word == QLatin1String("string")) return string(args);
    if (word == QLatin1String("class")) return startClass(args);
    if (word == QLatin1String("record")) return record(args);
    // Any first word that is not a directive is taken as a language key starting a text line.
    value(word, rest);
  }

  void expectCount(const QStringList& args, qsizetype least, qsizetype most) const {
    if (args.size() < least || args.size() > most) Fail(line_, QStringLiteral("wrong number of arguments"));
  }

  void beforeEntries(const char* what) const {
    // Ordering matters because a language added after an entry exists would have no slot in that
    // entry's Translations.
    if (!source_.strings.empty() || !source_.classes.empty()) {
      Fail(line_, QStringLiteral("%1 must come before every string and class").arg(QLatin1String(what)));
    }
  }

  void header(const QStringList& args) {
    expectCount(args, 1, 1);
    beforeEntries("header");
    source_.headerVersion = static_cast<int>(ParseInteger(args[0], line_));
    if (source_.headerVersion != 1 && source_.headerVersion != 2) Fail(line_, QStringLiteral("header is 1 or 2"));
  }

  void flags(const QStringList& args) {
    expectCount(args, 1, 1);
    beforeEntries("flags");
    source_.flags = static_cast<std::int32_t>(ParseInteger(args[0], line_));
  }

  void language(const QStringList& args) {
    expectCount(args, 2, 3);
    beforeEntries("language");
    static const std::set<QString> keywords{"header", "flags", "language", "string", "class", "record"};
    // A key equal to a directive would never reach value(), since parseLine dispatches directives
    // first. A key that is already defined is refused as well.
    if (keywords.count(args[0]) != 0 || languageIndex(args[0])) Fail(line_, QStringLiteral("bad language key"));
    // Without a third argument the code page is 0, which only header 1 allows.
    const auto codePage = args.size() == 3 ? ParseInteger(args[2], line_) : 0;
    if (source_.headerVersion == 2 && args.size() != 3) Fail(line_, QStringLiteral("header 2 needs a code page"));
    source_.languages.push_back({args[0], static_cast<std::uint32_t>(ParseInteger(args[1], line_)),
                                 static_cast<std::int32_t>(codePage)});
  }

  void string(const QStringList& args) {
    expectCount(args, 1, 1);
    const auto identifier = static_cast<std::uint32_t>(ParseInteger(args[0], line_));
    if (!stringIds_.insert(identifier).second) Fail(line_, QStringLiteral("string %1 is listed twice").arg(identifier));
    source_.strings.push_back({identifier, Translations(source_.languages.size())});
    // current_ is set right after each push_back, because growing the vector can move the elements
    // an earlier pointer pointed into.
    current_ = &source_.strings.back().texts;
    // Clearing inClass_ makes record lines fail until another class line comes.
    inClass_ = false;
  }

  void startClass(const QStringList& args) {
    expectCount(args, 1, 1);
    const QByteArray name = AsciiName(args[0], line_);
    // Names are compared upper-cased, so "TForm1" and "TFORM1" count as the same class, while the
    // name is stored as written.
    if (!classNames_.insert(name.toUpper()).second) Fail(line_, QStringLiteral("class %1 is listed twice").arg(args[0]));
    source_.classes.push_back({name, {}});
    // A class line takes no texts of its own; current_ stays null until its first record.
    current_ = nullptr;
    inClass_ = true;
  }

  void record(const QStringList& args) {
    expectCount(args, 1, 1);
    if (!inClass_) Fail(line_, QStringLiteral("a record belongs to a class"));
    auto& records = source_.classes.back().records;
    records.push_back({AsciiName(args[0], line_), Translations(source_.languages.size())});
    current_ = &records.back().values;
  }

  void value(const QString& key, const QString& rest) {
    const auto index = languageIndex(key);
    if (!index) Fail(line_, QStringLiteral("unknown word \"%1\"").arg(key));
    if (current_ == nullptr) Fail(line_, QStringLiteral("a text belongs to a string or a record"));
    // A filled optional means this entry already has a text in that language.
    if ((*current_)[*index]) Fail(line_, QStringLiteral("a second text for %1").arg(key));
    (*current_)[*index] = ParseQuoted(rest, line_);
  }

  // Returns the position of the key in languages, which is also its slot in every Translations.
  std::optional<std::size_t> languageIndex(const QString& key) const {
    for (std::size_t i = 0; i < source_.languages.size(); ++i) {
      if (source_.languages[i].key == key) return i;
    }
    return std::nullopt;
  }

  LanguageSource source_;
  // Texts of the latest string or record; null before any entry and right after a class line.
  Translations* current_ = nullptr;
  bool inClass_ = false;
  std::set<std::uint32_t> stringIds_;
  std::set<QByteArray> classNames_;
  // One-based number of the line being parsed, used in every fault message.
  int line_ = 0;
};

}  // namespace

// A fresh Parser for each call, so the sets that catch duplicates start empty.
LanguageSource ParseLanguageSource(const QString& text) { return Parser().Parse(text); }

}  // namespace lcfgen
