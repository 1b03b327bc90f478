/*
 * Tests the error log writer, which appends one record per call to a log file in the program
 * folder. When the file is absent, the writer creates it with a banner. Each record added to an
 * existing file gets a separator in front of it. The fixture fixes the clock, the date and time
 * formats and the application display name, so every record's bytes can be compared exactly with
 * text built from the constants and record(). Other cases make the write fail (a size limit, a
 * wrong or missing folder, a directory, a device or a FIFO in the log's place) and expect -1, no
 * partial file, no window and no blocking.
 */
#include "console/ErrorLog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/DateTimeText.h"
#include "platform/core/ProgramFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace vc::console {
namespace {

// Returns the same moment on every call, so the time line of each record is known in advance;
// record() spells that moment out in the formats SetUp installs.
class FixedClock final : public Clock {
 public:
  QDateTime Now() const override { return QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)); }
};

// Expected head of a newly created log: CR LF line endings, closed by a rule line and a blank
// line, with the first record following at once. The text of its first line ends with the
// application display name, which the unhandled-exception case swaps.
const std::string kBanner =
    "Halvo Zoduzidi - Vistacast\r\n"
    "Fone: (11) 5550-0140 - E-mail: suporte@halvozoduzidi.example\r\n"
    "Rua das Antenas, 310 - Sala 4\r\n"
    "04010-000 - S\xE3o Paulo - SP\r\n"
    "==============================================================\r\n"
    "\r\n";

// Written before each record appended to a log that already exists, including one the writer did
// not create.
const std::string kSeparator =
    "--------------------------------------------------------------\r\n"
    "\r\n";

// Builds the expected bytes of one record. The empty fields match the empty arguments logException
// passes, and the description is spliced in unchanged, so a caller must give it already as
// single-byte code-page text.
std::string record(const std::string& errorType, const std::string& description) {
  return "Data/Hora............: 07/03/2026 14:05:09\r\n"
         "Tela...........: Vistacast\r\n"
         "Usuario..........: \r\n"
         "Tipo de Erro...........: " + errorType + "\r\n"
         "Descri\xE7\xE3o..........: " + description + "\r\n"
         "Processo....: \r\n"
         "\r\n";
}

// True when any top-level widget is visible; the failure cases use it to show that a failed write
// opens no message window.
bool anyWindowShown() {
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) return true;
  return false;
}

class ErrorLogTest : public ::testing::Test {
 protected:
  // Saves the process-wide formats and installs day/month/year with 24-hour time, so the record's
  // time line does not depend on the machine; TearDown restores them for later tests.
  void SetUp() override {
    savedFormats_ = FormatSettings();
    FormatSettings() = {QStringLiteral("dd/MM/yyyy"), QStringLiteral("HH:mm:ss")};
    // The display name feeds the banner's first line; one case changes it after this.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vistacast"));
  }
  void TearDown() override { FormatSettings() = savedFormats_; }

  // Passes WriteErrorLog's result through: 0 once a record is written, -1 when it could not be.
  std::int32_t logException(const QString& className, const QString& message) {
    return WriteErrorLog(QStringLiteral("Vistacast"), QString(), message, className, QString(), clock_);
  }

  // Raw bytes of the whole log. A missing file gives a marker that no expected value equals, so
  // the comparison fails rather than the read.
  std::string logBytes() const {
    QFile file(folder_.file(QStringLiteral("Erros.log")));
    if (!file.open(QIODevice::ReadOnly)) return "(no log)";
    return file.readAll().toStdString();
  }

  // Program folder the log goes to during each test; file() forms paths inside it.
  test::TempProgramFolder folder_;
  FixedClock clock_;

 private:
  DateTimeFormats savedFormats_;
};

TEST_F(ErrorLogTest, NewLogStartsWithTheBannerAndTheRecordFollowsDirectly) {
  EXPECT_EQ(logException(QStringLiteral("EConvertError"), QStringLiteral("'x' is not a valid integer value")), 0);
  EXPECT_EQ(logBytes(), kBanner + record("EConvertError", "'x' is not a valid integer value"));
}

// The earlier text has no banner and gets none: only separators are added before the two records.
TEST_F(ErrorLogTest, ExistingLogGetsASeparatorBeforeEachRecordAndKeepsWhatItHeld) {
  QFile existing(folder_.file(QStringLiteral("Erros.log")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("older text\r\n");
  existing.close();

  EXPECT_EQ(logException(QStringLiteral("EOleException"), QStringLiteral("first")), 0);
  EXPECT_EQ(logException(QStringLiteral("EAccessViolation"), QStringLiteral("second")), 0);
  EXPECT_EQ(logBytes(), "older text\r\n" + kSeparator + record("EOleException", "first") + kSeparator +
                            record("EAccessViolation", "second"));
}

TEST_F(ErrorLogTest, DescriptionIsWrittenUnchangedInCodePage1252) {
  // The first case keeps CR LF and bare LF inside a description as they are; the second writes
  // non-ASCII text one byte per character.
  struct Case {
    QString message;
    std::string bytes;
  } const cases[] = {
      {QStringLiteral("line one\nline two\r\nline three"), "line one\nline two\r\nline three"},
      {QStringLiteral("Não há sinal: 5 € → fim"), "N\xE3o h\xE1 sinal: 5 \x80 ? fim"},
  };
  // Removing the log first makes each case create a new file, so each expected value begins with
  // the banner.
  for (const Case& c : cases) {
    QFile::remove(folder_.file(QStringLiteral("Erros.log")));
    EXPECT_EQ(logException(QStringLiteral("Exception"), c.message), 0);
    EXPECT_EQ(logBytes(), kBanner + record("Exception", c.bytes)) << c.message.toStdString();
  }
}

TEST_F(ErrorLogTest, UnhandledExceptionIsLoggedUnderTheProgramsNameWhateverTheTitle) {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Outro"));
  // No screen name is passed here, yet the record's screen field keeps the program's name while
  // the banner takes the changed display name.
  LogUnhandledException(QStringLiteral("EDatabaseError"), QStringLiteral("Cannot perform this operation"), clock_);
  // Only the banner's first line differs: its text before the first CR LF is rebuilt and the rest
  // is kept.
  EXPECT_EQ(logBytes(), "Halvo Zoduzidi - Outro" + kBanner.substr(kBanner.find("\r\n")) +
                            record("EDatabaseError", "Cannot perform this operation"));
}

// A new log that does not take its banner (a full disk) is not left empty or
// cut: the next record makes it afresh, banner first.
TEST_F(ErrorLogTest, ANewLogWhoseFirstWriteFailsLeavesNoFile) {
  // A limit of 0 bytes fails the very first byte; 40 bytes lets part of the banner in. In both
  // cases the cut file must be removed.
  for (const rlim_t room : {rlim_t{0}, rlim_t{40}}) {
    {
      // The limit lasts for this inner scope only, so the exists check and the final write run
      // without it.
      test::FileSizeLimit limit(room);
      EXPECT_EQ(logException(QStringLiteral("Exception"), QStringLiteral("lost")), -1) << room;
    }
    EXPECT_FALSE(QFile::exists(folder_.file(QStringLiteral("Erros.log")))) << room;
  }
  // With the limit gone, the next write finds no file and starts afresh, banner first.
  EXPECT_EQ(logException(QStringLiteral("Exception"), QStringLiteral("kept")), 0);
  EXPECT_EQ(logBytes(), kBanner + record("Exception", "kept"));
}

TEST_F(ErrorLogTest, LogThatCannotBeWrittenGivesMinusOneAndShowsNothing) {
  const QString file = folder_.file(QStringLiteral("Erros.log"));
  struct Case {
    const char* what;
    std::function<void()> prepare;
  } const cases[] = {
      {"missing folder", [&] { OverrideProgramFolder(folder_.file(QStringLiteral("gone"))); }},
      {"folder is a file",
       [&] {
         // The plain file that the program folder is then pointed at, so the folder path names a
         // file rather than a folder.
         QFile plain(folder_.file(QStringLiteral("plain")));
         ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
         OverrideProgramFolder(plain.fileName());
       }},
      {"log is a folder", [&] { ASSERT_TRUE(QDir().mkdir(file)); }},
      {"log is a device", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), file)); }},
  };
  // Each case starts from the real folder with no entry of any kind at the log's path, since the
  // previous case may have left a directory or link there, or moved the program folder.
  for (const Case& c : cases) {
    OverrideProgramFolder(folder_.path());
    QDir(file).removeRecursively();
    QFile::remove(file);
    c.prepare();
    EXPECT_EQ(logException(QStringLiteral("Exception"), QStringLiteral("lost")), -1) << c.what;
    // A failed write stays silent: no message box or other window appears.
    EXPECT_FALSE(anyWindowShown()) << c.what;
  }
}

// Should the call under test still be waiting after a while, opens the FIFO
// for reading, which lets a writer blocked in its open go on.
class FifoRescue {
 public:
  // The watcher thread waits up to five seconds for Finish. If it is still waiting then, it
  // records that a rescue was needed and opens the FIFO's read end without blocking. That
  // completes a writer's blocking open, and the watcher holds the read end until Finish.
  explicit FifoRescue(const QString& fifo)
      : watch_([this, name = QFile::encodeName(fifo)] {
          std::unique_lock lock(mutex_);
          // Returns at once when Finish set done_ within five seconds; the predicate also guards
          // against spurious wakeups.
          if (finished_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
          needed_ = true;
          const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
          finished_.wait(lock, [this] { return done_; });
          ::close(reader);
        }) {}
  // Whether the call had to be let go.
  bool Finish() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    // Notified after the lock is released; the watcher reads done_ under the same mutex.
    finished_.notify_all();
    // Joined before needed_ is read, so the watcher's write is visible and the thread is no longer
    // joinable when destroyed.
    watch_.join();
    return needed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  bool needed_ = false;
  // Declared last so it starts only after the mutex, condition and flags its body uses are
  // constructed.
  std::thread watch_;
};

// A FIFO in the log's place, with or without a reader at its other end: the
// record is lost at once and nothing reaches the reader.
TEST_F(ErrorLogTest, AFifoAsTheLogLosesTheRecordWithoutWaitingForAReader) {
  const QString fifo = folder_.file(QStringLiteral("Erros.log"));
  // A named pipe in the log's place, open to its owner only.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const bool withReader : {false, true}) {
    // A non-blocking open for reading returns at once even with no writer; -1 marks the case
    // without a reader.
    const int reader = withReader ? ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK) : -1;
    FifoRescue rescue(fifo);
    EXPECT_EQ(logException(QStringLiteral("Exception"), QStringLiteral("lost")), -1) << withReader;
    // True would mean the log call sat in its open of the FIFO until the watcher supplied a
    // reader.
    EXPECT_FALSE(rescue.Finish()) << "the call waited for a reader";
    if (reader < 0) continue;
    char byte = 0;
    // A non-blocking read of an empty FIFO gives -1 while a writer holds it and 0 once none does;
    // either way no byte of the record arrived.
    EXPECT_LE(::read(reader, &byte, 1), 0) << "the record went into the FIFO";
    ::close(reader);
  }
  EXPECT_FALSE(anyWindowShown());
}

}  // namespace
}  // namespace vc::console
