#include "console/ErrorLog.h"

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>

#include "console/MakerContact.h"
#include "console/ProgramMessageBox.h"
#include "platform/core/CodePage1252.h"
#include "platform/core/DateTimeText.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RegularFile.h"

namespace vc::console {
namespace {

const UnicodeString kFileName = QStringLiteral("Erros.log");

// The labels as the log has always spelled them; the runs of dots differ.
const UnicodeString kDateTimeLabel = QStringLiteral("Data/Hora............: ");
const UnicodeString kScreenLabel = QStringLiteral("Tela...........: ");
const UnicodeString kUserLabel = QStringLiteral("Usuario..........: ");
const UnicodeString kErrorTypeLabel = QStringLiteral("Tipo de Erro...........: ");
const UnicodeString kDescriptionLabel = QStringLiteral("Descrição..........: ");
const UnicodeString kProcessLabel = QStringLiteral("Processo....: ");

constexpr int kRuleWidth = 62;

QStringList bannerLines() {
  return QStringList{kMakerName + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName()} +
         MakerContactLines() + QStringList{UnicodeString(kRuleWidth, QLatin1Char('=')), UnicodeString()};
}

QStringList separatorLines() { return {UnicodeString(kRuleWidth, QLatin1Char('-')), UnicodeString()}; }

// Writes each line as code page 1252 bytes and CR LF; false at the first
// line the file does not take.
bool writeLines(QFile& file, const QStringList& lines) {
  for (const UnicodeString& line : lines) {
    const AnsiString bytes = ToCodePage1252(line) + "\r\n";
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) return false;
  }
  return true;
}

}  // namespace

std::int32_t WriteErrorLog(const UnicodeString& Screen, const UnicodeString& User,
                           const UnicodeString& Description, const UnicodeString& ErrorType,
                           const UnicodeString& Process, const Clock& clock) {
  // Only a plain file takes the record: a FIFO or a device at the path would
  // hold the program up or swallow it, and the record is lost instead.
  const UnicodeString path = ProgramFolder() + kFileName;
  bool created = false;
  const int descriptor = OpenRegularFileToAppend(path, created);
  if (descriptor < 0) return -1;
  QFile file;
  if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return -1;
  }

  const QStringList record = {kDateTimeLabel + DateTimeToStr(clock.Now()),
                              kScreenLabel + Screen,
                              kUserLabel + User,
                              kErrorTypeLabel + ErrorType,
                              kDescriptionLabel + Description,
                              kProcessLabel + Process,
                              UnicodeString()};
  // A new file that does not take its banner goes again, so the next record
  // makes it afresh with the banner rather than finding an empty log.
  if (created && !(writeLines(file, bannerLines()) && file.flush())) {
    file.close();
    QFile::remove(path);
    return -1;
  }
  const bool written =
      (created || writeLines(file, separatorLines())) && writeLines(file, record) && file.flush();
  file.close();
  return written && file.error() == QFileDevice::NoError ? 0 : -1;
}

// The screen of every record is the program's own name, whatever the title.
void LogUnhandledException(const UnicodeString& className, const UnicodeString& message,
                           const Clock& clock) {
  WriteErrorLog(kProgramName, UnicodeString(), message, className, UnicodeString(), clock);
}

}  // namespace vc::console
