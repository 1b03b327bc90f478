/*
 * Keeps a PE file's bytes together with the resource entries that pe::ReadResources() found in
 * them. The entries are located and checked once, at creation. Find() then scans them, and Data()
 * slices the same bytes.
 */
#include "platform/resource/ResourceModule.h"

#include "platform/core/RegularFile.h"
#include "platform/resource/PeImage.h"

namespace vc::platform {

ResourceModule::ResourceModule(std::vector<std::byte> bytes, std::vector<ResourceEntry> entries)
    : bytes_(std::move(bytes)), entries_(std::move(entries)) {}

std::unique_ptr<ResourceModule> ResourceModule::FromBytes(std::vector<std::byte> bytes) {
  // The entries are checked against exactly these bytes, which move into the module unchanged, so
  // Data()'s offsets stay inside them.
  auto entries = pe::ReadResources(bytes);
  if (!entries) return nullptr;
  return std::unique_ptr<ResourceModule>(new ResourceModule(std::move(bytes), std::move(*entries)));
}

std::unique_ptr<ResourceModule> ResourceModule::FromFile(const UnicodeString& fileName) {
  AnsiString content;
  // Every outcome other than Read, whether missing, not regular or too large, gives null.
  if (ReadRegularFile(fileName, content, kMaxFileBytes) != RegularFileRead::Read) return nullptr;
  const auto* first = reinterpret_cast<const std::byte*>(content.data());
  return FromBytes(std::vector<std::byte>(first, first + content.size()));
}

const ResourceEntry* ResourceModule::Find(std::uint16_t typeId, const UnicodeString& name) const {
  for (const ResourceEntry& entry : entries_) {
    // The first match in tree order wins. Numbered resources have no name, and text-named types
    // have no typeId, so neither ever matches.
    if (entry.typeId == typeId && entry.name && entry.name->compare(name, Qt::CaseInsensitive) == 0) {
      return &entry;
    }
  }
  return nullptr;
}

std::span<const std::byte> ResourceModule::Data(const ResourceEntry& entry) const {
  // Within bounds only for an entry taken from this module's own entries_, as ReadResources()
  // checked fileOffset + size against these bytes.
  return std::span<const std::byte>(bytes_).subspan(entry.fileOffset, entry.size);
}

}  // namespace vc::platform
