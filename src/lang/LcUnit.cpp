#include "lang/LcUnit.h"

#include <atomic>

#include "lang/LcCodePage.h"

namespace vc::lang {
namespace {

constexpr std::uintptr_t kFirstAddress = 65536;

std::atomic<std::shared_ptr<TLcf>> gCurrent;

void SetCurrentLcf(std::shared_ptr<TLcf> lcf) { gCurrent.store(std::move(lcf), std::memory_order_release); }

void DestroyCurrent() {
  if (const auto current = gCurrent.load(std::memory_order_acquire)) current->Destroy();
}

// Unloads the language when the program ends; it is defined after gCurrent,
// so it runs while gCurrent still lives.
struct Finalization {
  ~Finalization() { LcUnitFinalization(); }
} gFinalization;

}  // namespace

std::shared_ptr<TLcf> CurrentLcf() { return gCurrent.load(std::memory_order_acquire); }

void ClearCurrentLcf(const TLcf* lcf) {
  auto expected = CurrentLcf();
  if (expected.get() == lcf) gCurrent.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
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
