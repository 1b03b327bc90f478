#pragma once
// A Windows PE module opened as data: its resources can be found and read,
// nothing of it is run or mapped executable. The whole resource tree is checked
// against the file when it is opened, so a later read never leaves the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Text.h"

namespace vc::platform {

// One resource of the module: where its data lie in the file.
struct ResourceEntry {
  std::optional<std::uint16_t> typeId;  // none when the type has a text name
  std::optional<UnicodeString> name;    // none when the resource is numbered
  std::uint32_t fileOffset;
  std::uint32_t size;
};

class ResourceModule {
 public:
  // The bytes of a PE file; null when they are no well-formed PE module.
  static std::unique_ptr<ResourceModule> FromBytes(std::vector<std::byte> bytes);
  // The whole module is read into memory, so a larger file is refused.
  static constexpr std::int64_t kMaxFileBytes = 64 * 1024 * 1024;

  // The file at that path; null when it cannot be read, is no regular file
  // (a device or a FIFO), is larger than kMaxFileBytes or is no PE module.
  static std::unique_ptr<ResourceModule> FromFile(const UnicodeString& fileName);

  // The resource of a numbered type with that text name, compared without
  // regard to case; null when there is none.
  const ResourceEntry* Find(std::uint16_t typeId, const UnicodeString& name) const;
  // The data of a resource of this module.
  std::span<const std::byte> Data(const ResourceEntry& entry) const;

 private:
  ResourceModule(std::vector<std::byte> bytes, std::vector<ResourceEntry> entries);

  std::vector<std::byte> bytes_;
  std::vector<ResourceEntry> entries_;
};

}  // namespace vc::platform
