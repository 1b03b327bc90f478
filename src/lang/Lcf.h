#pragma once
// The language object: one open language file with its selected language.
#include <cstdint>
#include <memory>
#include <optional>

#include "lang/ResourceView.h"
#include "platform/core/Text.h"
#include "platform/locale/LocaleCodePages.h"
#include "platform/resource/Modules.h"
#include "platform/resource/ResourceString.h"

namespace vc::platform {
class TComponent;
}

namespace vc::lang {

class TProc;

// Called for each language of a file with its locale id and the caller's
// data; 0 ends the enumeration.
using LcEnumProc = int (*)(platform::LCID locale, void* data);

class TLcf {
 public:
  TLcf();
  // Closes the language file. Runs when the last reader lets go of the object,
  // which may be on another thread than the one that destroyed it.
  ~TLcf();
  TLcf(const TLcf&) = delete;
  TLcf& operator=(const TLcf&) = delete;

  // Opens the file and selects the language: -1 the file cannot be used, 0 it
  // does not hold the locale, 1 selected.
  int Open(const UnicodeString& fileName, platform::LCID locale, LcEnumProc enumProc, void* data);
  // The selected language's text of a resource string; none when the file
  // does not translate it.
  std::optional<UnicodeString> FindString(std::uint32_t identifier) const;
  // Redirects the resource-string loader to `newProc` while this object lives
  // or until Destroy(); does nothing unless both routines are given.
  void InstallHook(platform::ResStringLoader newProc, platform::ResStringLoader oldProc);
  // Ends this language: it stops being the current one and the loader is the
  // platform's own again.
  void Destroy();

  // Applies the selected language's property records to the window; false
  // when the window's own class has none (nothing is applied then).
  bool TranslateForm(platform::TComponent& form) const;

  // The RT_RCDATA resource of that name, or none when missing.
  std::optional<ResourceView> Resource(const AnsiString& name) const;

  std::int32_t LangIndex() const { return FLangIndex; }
  std::int32_t CodePage() const { return FCodePage; }

 private:
  // The header resource as read: version, flags and the list of languages.
  struct Header {
    int version;
    std::int32_t flags;
    std::int64_t count;
    ResourceView view;
    platform::LCID Locale(std::int64_t i) const;
    std::int32_t CodePage(std::int64_t i) const;
  };
  // "LCHEADER" (version 1) or else "LCHEADE2" (version 2); none when neither
  // is there or it is too short, has another magic or lists more than it holds.
  std::optional<Header> ReadHeader() const;

  std::int32_t FStrColumn = -1;
  std::int32_t FLangIndex = 0;
  platform::HMODULE FModule = nullptr;
  std::int32_t FCodePage = 0;
  std::unique_ptr<TProc> FPatch;
};

}  // namespace vc::lang
