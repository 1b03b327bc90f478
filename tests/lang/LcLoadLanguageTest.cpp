#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <climits>
#include <thread>
#include <vector>

#include "lang/LcUnit.h"
#include "platform/resource/ProgramStrings.h"
#include "platform/resource/ResourceModule.h"
#include "platform/resource/ResourceString.h"
#include "support/LanguageFiles.h"

using namespace vc;
using namespace vc::lang;
using vc::test::LanguageFile;

namespace {

const AnsiString kProgramWriteError = "Unable to write to %s";
const AnsiString kProgramEmptyDataSet = "Cannot perform this operation on an empty dataset";
const AnsiString kRussianWriteError = "\xcd\xe5\xe2\xee\xe7\xec\xee\xe6\xed\xee \xe7\xe0\xef\xe8\xf1\xe0\xf2\xfc %s";
const platform::ResStringRec kLongString{&platform::HInstance, 65000};

AnsiString Text(const platform::ResStringRec& rec) { return platform::LoadResString(&rec); }

// Records the locale ids it is called with; answers 0 on call number `stopAt`.
struct Enumeration {
  std::vector<platform::LCID> seen;
  std::size_t stopAt = SIZE_MAX;

  static int Callback(platform::LCID locale, void* data) {
    auto* self = static_cast<Enumeration*>(data);
    self->seen.push_back(locale);
    return self->seen.size() == self->stopAt ? 0 : 1;
  }
};

class LcLoadLanguageTest : public ::testing::Test {
 protected:
  void TearDown() override { LcUnitFinalization(); }

  static void ExpectNoLanguage() {
    EXPECT_EQ(CurrentLcf(), nullptr);
    EXPECT_EQ(platform::CurrentResStringLoader(), &platform::PlatformLoadResString);
    EXPECT_EQ(Text(platform::SIniFileWriteError), kProgramWriteError);
  }
};

TEST_F(LcLoadLanguageTest, UnusableFileLeavesNoLanguageEvenAfterAnotherWasLoaded) {
  const QString files[] = {
      LanguageFile("missing.lcf"),    LanguageFile("noheader.lcf"),      LanguageFile("shortheader.lcf"),
      LanguageFile("wrongmagic.lcf"), LanguageFile("truncatedlist.lcf"),
      vc::test::LanguageSource("basic.lcs"),  // a text file, no PE module
  };
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1033, nullptr, nullptr), 1);
    EXPECT_EQ(Text(platform::SIniFileWriteError), "Cannot write to %s");
    EXPECT_EQ(LcLoadLanguage(file, 1033, nullptr, nullptr), -1);
    ExpectNoLanguage();
  }
}

// Only a regular file of sane size is opened: a device or a FIFO would be
// read for ever, a huge file would be read whole into memory.
TEST_F(LcLoadLanguageTest, OnlyARegularFileOfSaneSizeIsOpened) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath("fifo.lcf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = folder.filePath("huge.lcf");
  QFile::copy(LanguageFile("basic.lcf"), huge);
  ASSERT_TRUE(QFile(huge).resize(platform::ResourceModule::kMaxFileBytes + 1));  // sparse: costs no disk
  const QString linked = folder.filePath("linked.lcf");
  ASSERT_TRUE(QFile::link(LanguageFile("basic.lcf"), linked));
  for (const QString& file : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), fifo, huge,
                              folder.path()}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1033, nullptr, nullptr), 1);
    EXPECT_EQ(LcLoadLanguage(file, 1033, nullptr, nullptr), -1);
    ExpectNoLanguage();
  }
  EXPECT_EQ(LcLoadLanguage(linked, 1033, nullptr, nullptr), 1);
}

TEST_F(LcLoadLanguageTest, AbsentLocaleEnumeratesAllAndLoadsNothing) {
  ASSERT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1046, nullptr, nullptr), 1);
  Enumeration enumeration;
  EXPECT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1036, &Enumeration::Callback, &enumeration), 0);
  EXPECT_EQ(enumeration.seen, (std::vector<platform::LCID>{1046, 1033, 1049}));
  ExpectNoLanguage();
}

TEST_F(LcLoadLanguageTest, EnumerationStopsAtZeroButSelectionGoesOn) {
  Enumeration enumeration{{}, 1};
  EXPECT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1049, &Enumeration::Callback, &enumeration), 1);
  EXPECT_EQ(enumeration.seen, (std::vector<platform::LCID>{1046}));
  EXPECT_EQ(Text(platform::SIniFileWriteError), kRussianWriteError);
}

TEST_F(LcLoadLanguageTest, HeaderWithoutLanguagesNeverCallsBack) {
  Enumeration enumeration;
  EXPECT_EQ(LcLoadLanguage(LanguageFile("nolanguages.lcf"), 1046, &Enumeration::Callback, &enumeration), 0);
  EXPECT_TRUE(enumeration.seen.empty());
  ExpectNoLanguage();
}

struct StringCase {
  const char* file;
  platform::LCID locale;
  const platform::ResStringRec* rec;
  AnsiString expected;
};

// Names each case by its file, locale and string, so that the cases' names
// stay the same from one build to the next.
void PrintTo(const StringCase& c, std::ostream* out) {
  std::string file = c.file;
  file = file.substr(0, file.find('.'));
  *out << file << "_" << c.locale << "_string" << c.rec->Identifier;
}

class LoadedStringTest : public LcLoadLanguageTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(LoadedStringTest, AnswersFromTheSelectedColumn) {
  const StringCase& c = GetParam();
  ASSERT_EQ(LcLoadLanguage(LanguageFile(c.file), c.locale, nullptr, nullptr), 1);
  EXPECT_EQ(Text(*c.rec), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, LoadedStringTest,
    ::testing::Values(
        // Portuguese in code page 1252, Russian in 1251 from the version-2 header.
        StringCase{"basic.lcf", 1046, &platform::SIniFileWriteError, "N\xe3o foi poss\xedvel gravar em %s"},
        StringCase{"basic.lcf", 1049, &platform::SIniFileWriteError, kRussianWriteError},
        // Size 0 is an empty text; a negative size falls back to the program's own.
        StringCase{"basic.lcf", 1033, &platform::SDataSetEmpty, ""},
        StringCase{"basic.lcf", 1049, &platform::SDataSetEmpty, kProgramEmptyDataSet},
        // No string resource at all: the program's own text.
        StringCase{"flagged.lcf", 1046, &platform::SDataSetEmpty, kProgramEmptyDataSet},
        // Flags bit 0: language index 2 reads column 3.
        StringCase{"flagged.lcf", 1046, &platform::SIniFileWriteError, "third"},
        StringCase{"flagged.lcf", 1033, &platform::SIniFileWriteError, "first"},
        // A locale listed twice selects its first position.
        StringCase{"duplicate.lcf", 1046, &platform::SIniFileWriteError, "from the first column"},
        // Version 1 takes the code page from the locale; with both headers
        // version 1 wins, so 1251 and not the 1252 of the second header.
        StringCase{"version1.lcf", 1049, &platform::SIniFileWriteError, kRussianWriteError},
        StringCase{"bothheaders.lcf", 1049, &platform::SIniFileWriteError, "\xc6"},
        // A translation is not cut to the program table's 1023 characters.
        StringCase{"basic.lcf", 1033, &kLongString, [] {
                     AnsiString text;
                     for (int i = 0; i < 150; ++i) text += "0123456789";
                     return text;
                   }()}));

TEST_F(LcLoadLanguageTest, AddressIdentifierIsTheTextThereWithOrWithoutLanguage) {
  static const char literal[] = "text at an address";
  const platform::ResStringRec rec{&platform::HInstance, reinterpret_cast<std::uintptr_t>(literal)};
  EXPECT_EQ(Text(rec), literal);
  ASSERT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1046, nullptr, nullptr), 1);
  EXPECT_EQ(Text(rec), literal);
}

TEST_F(LcLoadLanguageTest, LoaderIgnoresAMissingRecord) {
  ASSERT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1046, nullptr, nullptr), 1);
  AnsiString text = "untouched";
  LcLoadResString(nullptr, text);
  EXPECT_EQ(text, "untouched");
}

TEST_F(LcLoadLanguageTest, LoadingAnotherLanguageReplacesTheFirst) {
  ASSERT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1046, nullptr, nullptr), 1);
  const std::weak_ptr<TLcf> first = CurrentLcf();
  ASSERT_EQ(LcLoadLanguage(LanguageFile("version1.lcf"), 1033, nullptr, nullptr), 1);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(Text(platform::SIniFileWriteError), "Cannot write to %s");
  EXPECT_EQ(Text(platform::SDataSetEmpty), kProgramEmptyDataSet);
}

TEST_F(LcLoadLanguageTest, FinalizationUnloadsTheLanguage) {
  ASSERT_EQ(LcLoadLanguage(LanguageFile("basic.lcf"), 1046, nullptr, nullptr), 1);
  LcUnitFinalization();
  ExpectNoLanguage();
}

// Threads that read strings while the language is loaded and unloaded get one
// of the texts and never a dangling language.
TEST_F(LcLoadLanguageTest, ReadersOnOtherThreadsSurviveLoadingAndUnloading) {
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        const AnsiString text = Text(platform::SIniFileWriteError);
        if (text != kProgramWriteError && text != kRussianWriteError && text != "Cannot write to %s") ++wrong;
      }
    });
  }
  for (int i = 0; i < 300; ++i) {
    LcLoadLanguage(LanguageFile("basic.lcf"), i % 2 ? 1049 : 1033, nullptr, nullptr);
    if (i % 3 == 0) LcLoadLanguage(LanguageFile("missing.lcf"), 1033, nullptr, nullptr);
  }
  LcUnitFinalization();
  stop = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(wrong.load(), 0);
  ExpectNoLanguage();
}

}  // namespace
