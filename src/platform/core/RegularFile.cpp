#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace vc {
namespace {
bool acceptable(const struct stat& info, std::int64_t maxBytes) {
  return S_ISREG(info.st_mode) && info.st_size <= maxBytes;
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
  const QByteArray name = QFile::encodeName(path);
  // Looked at before it is opened: opening a device can itself have effects.
  struct stat info {};
  if (::stat(name.constData(), &info) != 0)
    return errno == ENOENT ? RegularFileRead::Missing : RegularFileRead::Refused;
  if (!acceptable(info, maxBytes)) return RegularFileRead::Refused;
  // Non-blocking, should a FIFO have taken the file's place since.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? RegularFileRead::Missing : RegularFileRead::Refused;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  const bool read = ::fstat(fd, &info) == 0 && acceptable(info, maxBytes) && readAll(fd, bytes, maxBytes);
  ::close(fd);
  if (read) return RegularFileRead::Read;
  bytes.clear();
  return RegularFileRead::Refused;
}

}  // namespace vc
