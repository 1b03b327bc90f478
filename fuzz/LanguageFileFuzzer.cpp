// Feeds arbitrary bytes to the language runtime as a language file: opening,
// listing and selecting a language, answering resource strings from it and
// translating a form with its class records.
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lang/LcUnit.h"
#include "lang/TranslationForms.h"
#include "platform/component/Exception.h"
#include "platform/resource/ResourceString.h"

namespace {

using namespace vc;

// The input lives in an in-memory file that the runtime opens by path.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("lcf", 0)), path_(QStringLiteral("/proc/self/fd/%1").arg(fd_)) {}
  const QString& Write(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) abort();
    return path_;
  }

 private:
  int fd_;
  QString path_;
};

int CollectLocale(platform::LCID locale, void* data) {
  static_cast<std::vector<platform::LCID>*>(data)->push_back(locale);
  return 1;
}

void ReadStrings() {
  static const std::uint32_t identifiers[] = {0, 1, 7, 64001, 64002, 65000, 65535};
  for (std::uint32_t identifier : identifiers) {
    const platform::ResStringRec rec{&platform::HInstance, identifier};
    platform::LoadResString(&rec);
  }
}

// The errors a bad record may raise are the platform's; anything else is a fault.
void Translate() {
  vc::test::TfrmTraduzido form;
  try {
    lang::LcTranslateForm(&form);
  } catch (const platform::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file;
  const QString& path = file.Write(data, size);
  std::vector<platform::LCID> locales;
  lang::LcLoadLanguage(path, 0, &CollectLocale, &locales);
  for (std::size_t i = 0; i < locales.size() && i < 4; ++i) {
    if (lang::LcLoadLanguage(path, locales[i], nullptr, nullptr) != 1) continue;
    ReadStrings();
    Translate();
  }
  lang::LcUnitFinalization();
  return 0;
}
