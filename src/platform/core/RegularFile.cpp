#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace vc {
namespace {
constexpr std::int64_t kAnySize = std::numeric_limits<std::int64_t>::max();

bool acceptable(const struct stat& info, std::int64_t maxBytes) {
  return S_ISREG(info.st_mode) && info.st_size <= maxBytes;
}

// The file opened with `flags` when it is a regular file of at most
// `maxBytes`, else -1, with `missing` telling whether nothing was at the path.
// Looked at before it is opened, as opening a device can itself have effects;
// opened without blocking and looked at again, should a FIFO have taken the
// file's place since.
int openRegular(const QByteArray& name, int flags, std::int64_t maxBytes, struct stat& info, bool& missing) {
  missing = false;
  if (::stat(name.constData(), &info) != 0) {
    missing = errno == ENOENT;
    return -1;
  }
  if (!acceptable(info, maxBytes)) return -1;
  const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    return -1;
  }
  if (::fstat(fd, &info) == 0 && acceptable(info, maxBytes)) return fd;
  ::close(fd);
  return -1;
}

// Reads to the end, and no further than `maxBytes` should the file grow meanwhile.
bool readAll(int fd, AnsiString& bytes, std::int64_t maxBytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (static_cast<std::int64_t>(bytes.size()) + n > maxBytes) return false;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}
}  // namespace

bool NothingAt(const UnicodeString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
}

RegularFileRead ReadRegularFile(const UnicodeString& path, AnsiString& bytes, std::int64_t maxBytes) {
  bytes.clear();
  struct stat info {};
  bool missing = false;
  const int fd = openRegular(QFile::encodeName(path), O_RDONLY, maxBytes, info, missing);
  if (fd < 0) return missing ? RegularFileRead::Missing : RegularFileRead::Refused;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  const bool read = readAll(fd, bytes, maxBytes);
  ::close(fd);
  if (read) return RegularFileRead::Read;
  bytes.clear();
  return RegularFileRead::Refused;
}

int OpenRegularFileToAppend(const UnicodeString& path, bool& created) {
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  bool missing = false;
  created = false;
  const int fd = openRegular(name, O_WRONLY | O_APPEND, kAnySize, info, missing);
  if (!missing) return fd;
  // Exclusive, so that whatever appeared at the path meanwhile is left alone.
  created = true;
  return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
}

}  // namespace vc
