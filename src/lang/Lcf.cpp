/*
 * Wraps one language file opened as a data-only module. Open reads its header resource, lets the
 * caller see its locales and picks the column and code page of the requested one. FindString and
 * TranslateForm then read string and class resources through Resource, which hands out
 * bounds-checked views of the module's data. InstallHook swaps the resource-string loader for the
 * object's lifetime, and the destructor restores it before the module is released.
 */
#include "lang/Lcf.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lang/LcCodePage.h"
#include "lang/LcUnit.h"
#include "lang/Proc.h"
#include "lang/Props.h"

namespace vc::lang {
namespace {

const char* const kHeaderVersion1 = "LCHEADER";
const char* const kHeaderVersion2 = "LCHEADE2";
const char kMagic[8] = {'L', 'C', 'H', 'E', 'A', 'D', 'E', 'R'};
constexpr std::int64_t kHeaderSize = 16;
constexpr std::int32_t kNeutralColumnFlag = 1;
constexpr std::int64_t kColumnSize = 8;

bool HasMagic(const ResourceView& header) {
  const auto magic = header.Bytes(0, sizeof kMagic);
  return magic && std::memcmp(magic->data(), kMagic, sizeof kMagic) == 0;
}

}  // namespace

TLcf::TLcf() = default;

TLcf::~TLcf() {
  FPatch.reset();
  if (FModule != nullptr) platform::FreeLibrary(FModule);
}

int TLcf::Open(const UnicodeString& fileName, platform::LCID locale, LcEnumProc enumProc, void* data) {
  FModule = platform::LoadLibraryExA(fileName, nullptr,
                                     platform::LOAD_LIBRARY_AS_DATAFILE | platform::DONT_RESOLVE_DLL_REFERENCES);
  if (FModule == nullptr) return -1;
  const auto header = ReadHeader();
  if (!header) return -1;
  FStrColumn = -1;
  if (enumProc != nullptr) {
    // The callback sees every locale of the file before any selection is made, and returning 0
    // stops the listing.
    for (std::int64_t i = 0; i < header->count; ++i) {
      if (enumProc(header->Locale(i), data) == 0) break;
    }
  }
  for (std::int64_t i = 0; i < header->count; ++i) {
    if (header->Locale(i) != locale) continue;
    FStrColumn = static_cast<std::int32_t>(i);
    FLangIndex = static_cast<std::int32_t>(i);
    FCodePage = header->version == 2 ? header->CodePage(i) : LcCodePageOfLocale(locale);
    // With the neutral flag set, string resources carry an extra first column, so language i reads
    // string column i + 1 while property records keep using index i.
    if (header->flags & kNeutralColumnFlag) ++FStrColumn;
    return 1;
  }
  return 0;
}

std::optional<TLcf::Header> TLcf::ReadHeader() const {
  Header header{1, 0, 0, {}};
  auto view = Resource(kHeaderVersion1);
  if (!view) {
    view = Resource(kHeaderVersion2);
    header.version = 2;
  }
  if (!view || static_cast<std::int64_t>(view->size()) < kHeaderSize || !HasMagic(*view)) return std::nullopt;
  header.view = *view;
  header.flags = *view->Int32(8);
  header.count = std::max(*view->Int32(12), 0);
  // A header whose lists run past its end cannot be read.
  if (static_cast<std::int64_t>(view->size()) < kHeaderSize + header.count * 4 * header.version) return std::nullopt;
  return header;
}

platform::LCID TLcf::Header::Locale(std::int64_t i) const {
  return static_cast<platform::LCID>(*view.Int32(kHeaderSize + 4 * i));
}

std::int32_t TLcf::Header::CodePage(std::int64_t i) const { return *view.Int32(kHeaderSize + 4 * (count + i)); }

std::optional<UnicodeString> TLcf::FindString(std::uint32_t identifier) const {
  // String 4096 lives in the resource named "4096". Each column is an 8-byte offset and size, so
  // column 2 reads offsets 16 and 20. A column of -1, left when no language was selected, gives
  // negative offsets, and these read as none.
  const auto resource = Resource(std::to_string(identifier));
  if (!resource) return std::nullopt;
  const auto offset = resource->Int32(kColumnSize * FStrColumn);
  const auto size = resource->Int32(kColumnSize * FStrColumn + 4);
  if (!offset || !size || *size < 0) return std::nullopt;
  return resource->Utf16(*offset, *size);
}

void TLcf::InstallHook(platform::ResStringLoader newProc, platform::ResStringLoader oldProc) {
  if (newProc != nullptr && oldProc != nullptr) FPatch = std::make_unique<TProc>(newProc);
}

void TLcf::Destroy() {
  ClearCurrentLcf(this);
  FPatch.reset();
}

bool TLcf::TranslateForm(platform::TComponent& form) const {
  TProps props(*this, form);
  if (!props.Load()) return false;
  for (const auto& entry : props.List()) {
    if (entry->HasValue()) entry->Apply(form);
  }
  return true;
}

std::optional<ResourceView> TLcf::Resource(const AnsiString& name) const {
  const platform::HRSRC found = platform::FindResourceA(FModule, name, platform::RT_RCDATA);
  const std::byte* data = platform::LoadResource(FModule, found);
  if (data == nullptr) return std::nullopt;
  return ResourceView(std::span<const std::byte>(data, platform::SizeofResource(FModule, found)));
}

}  // namespace vc::lang
