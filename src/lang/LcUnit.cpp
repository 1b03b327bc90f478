#include "lang/LcUnit.h"

#include <mutex>
#include <utility>

#include "lang/LcCodePage.h"

namespace vc::lang {
namespace {

constexpr std::uintptr_t kFirstAddress = 65536;

// The current language. The lock is held only to copy or replace the
// pointer; a reader then keeps the object alive through its own copy.
std::mutex gCurrentLock;
std::shared_ptr<TLcf> gCurrent;

void SetCurrentLcf(std::shared_ptr<TLcf> lcf) {
  std::shared_ptr<TLcf> previous;  // released after the lock, so a destructor never runs under it
  const std::lock_guard lock(gCurrentLock);
  previous = std::exchange(gCurrent, std::move(lcf));
}

void DestroyCurrent() {
  if (const auto current = CurrentLcf()) current->Destroy();
}

// Unloads the language when the program ends; it is defined after gCurrent,
// so it runs while gCurrent still lives.
struct Finalization {
  ~Finalization() { LcUnitFinalization(); }
} gFinalization;

}  // namespace

std::shared_ptr<TLcf> CurrentLcf() {
  const std::lock_guard lock(gCurrentLock);
  return gCurrent;
}

void ClearCurrentLcf(const TLcf* lcf) {
  std::shared_ptr<TLcf> cleared;  // released after the lock, so a destructor never runs under it
  const std::lock_guard lock(gCurrentLock);
  if (gCurrent.get() == lcf) cleared = std::exchange(gCurrent, nullptr);
}

int LcLoadLanguage(const UnicodeString& fileName, platform::LCID locale, LcEnumProc enumProc, void* data) {
  DestroyCurrent();
  auto lcf = std::make_shared<TLcf>();
  const int result = lcf->Open(fileName, locale, enumProc, data);
  if (result == 1) {
    // Published only once open, so that no reader sees a half-read file.
    SetCurrentLcf(lcf);
    lcf->InstallHook(&LcLoadResString, &platform::PlatformLoadResString);
  }
  return result;
}

bool LcTranslateForm(platform::TComponent* form) {
  const auto lcf = CurrentLcf();
  if (lcf == nullptr || form == nullptr) return false;
  return lcf->TranslateForm(*form);
}

void LcLoadResString(const platform::ResStringRec* rec, AnsiString& text) {
  if (rec == nullptr) return;
  if (rec->Identifier < kFirstAddress) {
    if (const auto lcf = CurrentLcf()) {
      if (const auto translated = lcf->FindString(static_cast<std::uint32_t>(rec->Identifier))) {
        text = LcWideToAnsi(*translated, lcf->CodePage());
        return;
      }
    }
  }
  platform::PlatformLoadResString(rec, text);
}

void LcUnitFinalization() { DestroyCurrent(); }

}  // namespace vc::lang
