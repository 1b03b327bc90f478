#include "platform/ini/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <optional>

#include "platform/core/RegularFile.h"

namespace vc::platform {
namespace {
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kMaxLinkHops = 40;  // as the kernel's own limit for a path
constexpr int kTempAttempts = 8;
// A fresh file is named after the file it replaces, this and six random characters.
const QString kSavingInfix = QStringLiteral(".saving-");
constexpr qsizetype kRandomLength = 6;

bool writeAll(int fd, const AnsiString& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is durable only once the folder's entry is on the disk too.
void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool writeNewFile(int fd, const AnsiString& bytes) {
  return ::fchmod(fd, kOwnerOnly) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
}

// The file the path names once symbolic links are followed (a link to
// nothing names the file it would make); none for a loop of links.
std::optional<QString> linkTarget(const QString& path) {
  QString current = QFileInfo(path).absoluteFilePath();
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const QByteArray name = QFile::encodeName(current);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(name.constData(), target, sizeof target);
    if (length < 0 || length == sizeof target) return std::nullopt;
    current = QDir::cleanPath(QFileInfo(current).absoluteDir().absoluteFilePath(
        QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)))));
  }
  return std::nullopt;
}

bool isSavingFileOf(const QString& name, const QString& target) {
  const QString prefix = target + kSavingInfix;
  if (name.size() != prefix.size() + kRandomLength || !name.startsWith(prefix)) return false;
  for (const QChar c : name.mid(prefix.size()))
    if (!(c.isLetterOrNumber() && c.unicode() < 128)) return false;
  return true;
}

// A writer holds its fresh file locked until the rename; an unlocked one
// belongs to a writer that died.
void removeAbandonedFiles(const QString& target) {
  const QFileInfo info(target);
  const QDir folder = info.absoluteDir();
  const QStringList names = folder.entryList({info.fileName() + kSavingInfix + QStringLiteral("*")},
                                             QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    if (!isSavingFileOf(name, info.fileName())) continue;
    const QByteArray path = QFile::encodeName(folder.absoluteFilePath(name));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat stat {};
    if (::fstat(fd, &stat) == 0 && S_ISREG(stat.st_mode) && stat.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.constData());
    ::close(fd);
  }
}

bool sameFile(int fd, const QByteArray& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// A fresh file beside the target, locked; its path in `temp`. A cleaner
// can remove it between its making and its locking, so it is made again then.
int makeLockedFreshFile(const QString& target, QByteArray& temp) {
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    temp = QFile::encodeName(target + kSavingInfix + QString(kRandomLength, QLatin1Char('X')));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX) == 0 && sameFile(fd, temp)) return fd;
    ::close(fd);
  }
  return -1;
}
}  // namespace

bool ReplaceFileContents(const UnicodeString& path, const AnsiString& bytes) {
  const std::optional<QString> target = linkTarget(path);
  if (!target) return false;
  removeAbandonedFiles(*target);
  QByteArray temp;
  const int fd = makeLockedFreshFile(*target, temp);
  if (fd < 0) return false;
  const bool written = writeNewFile(fd, bytes);
  const bool replaced = written && ::rename(temp.constData(), QFile::encodeName(*target).constData()) == 0;
  if (!replaced) ::unlink(temp.constData());
  // Closed last, so the lock holds until the fresh file has its final name;
  // its content reached the disk before the rename.
  ::close(fd);
  if (!replaced) return false;
  syncFolder(QFileInfo(*target).absolutePath());
  return true;
}

bool ReadFileContents(const UnicodeString& path, AnsiString& bytes) {
  return ReadRegularFile(path, bytes) != RegularFileRead::Refused;
}

}  // namespace vc::platform
