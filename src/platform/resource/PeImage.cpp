/*
 * Lists the resources of a PE file held in memory. Bytes gives bounds-checked little-endian reads.
 * Image reads the DOS and NT headers, picks out the resource data directory and the section table,
 * and maps RVAs to file offsets. ResourceTree walks the type, name and language directories
 * beneath that directory. Any inconsistency throws Malformed, which ReadResources() turns into
 * nullopt, so a partial list never reaches the caller.
 */
#include "platform/resource/PeImage.h"

#include <set>

namespace vc::platform::pe {
namespace {

struct Malformed {};

// Little-endian reads that never leave the span they were given.
class Bytes {
 public:
  explicit Bytes(std::span<const std::byte> data) : data_(data) {}

  std::uint64_t size() const { return data_.size(); }

  void Check(std::uint64_t offset, std::uint64_t length) const {
    // offset is checked first, so size - offset cannot wrap. With size 100, offset 98 and length
    // 4, the check 4 > 2 throws.
    if (offset > data_.size() || length > data_.size() - offset) throw Malformed{};
  }
  std::uint16_t U16(std::uint64_t offset) const {
    Check(offset, 2);
    return static_cast<std::uint16_t>(byte(offset) | byte(offset + 1) << 8);
  }
  std::uint32_t U32(std::uint64_t offset) const {
    Check(offset, 4);
    return byte(offset) | byte(offset + 1) << 8 | byte(offset + 2) << 16 |
           static_cast<std::uint32_t>(byte(offset + 3)) << 24;
  }

 private:
  std::uint32_t byte(std::uint64_t offset) const { return std::to_integer<std::uint32_t>(data_[offset]); }

  std::span<const std::byte> data_;
};

constexpr std::uint16_t kDosMagic = 0x5A4D;          // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550;   // "PE\0\0"
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kSectionHeaderSize = 40;
constexpr std::uint32_t kHighBit = 0x80000000u;

struct Section {
  std::uint32_t virtualAddress;
  std::uint32_t mappedSize;  // the part of the section that the file holds
  std::uint32_t rawOffset;
};

struct DataDirectory {
  std::uint32_t rva;
  std::uint32_t size;
};

// The headers and section table of a PE file.
class Image {
 public:
  explicit Image(const Bytes& file) : file_(file) {
    if (file.U16(0) != kDosMagic) throw Malformed{};
    // The offset of the NT headers is read from 0x3C. The signature read then checks that offset
    // as well.
    const std::uint64_t nt = file.U32(0x3C);
    if (file.U32(nt) != kPeSignature) throw Malformed{};
    const std::uint64_t fileHeader = nt + 4;
    // The file header is 20 bytes. The section count is at +2 and the optional header's size at
    // +16.
    const std::uint16_t sectionCount = file.U16(fileHeader + 2);
    const std::uint16_t optionalSize = file.U16(fileHeader + 16);
    const std::uint64_t optional = fileHeader + 20;
    // The whole declared optional header must lie in the file before any field of it is read.
    file.Check(optional, optionalSize);
    resources_ = readResourceDirectory(optional, optionalSize);
    readSections(optional + optionalSize, sectionCount);
  }

  const DataDirectory& resources() const { return resources_; }

  // Where the bytes [rva, rva + length) of the loaded image lie in the file.
  std::uint64_t FileOffset(std::uint32_t rva, std::uint32_t length) const {
    for (const Section& s : sections_) {
      // The first section that contains rva decides. With VA 0x2000, mapped size 0x1000 and raw
      // offset 0x400, rva 0x2010 maps to offset 0x410.
      if (rva < s.virtualAddress) continue;
      const std::uint64_t inSection = rva - s.virtualAddress;
      if (inSection >= s.mappedSize) continue;
      // A span that runs past the mapped part of its section throws instead of trying another
      // section.
      if (length > s.mappedSize - inSection) throw Malformed{};
      const std::uint64_t offset = s.rawOffset + inSection;
      file_.Check(offset, length);
      return offset;
    }
    throw Malformed{};
  }

 private:
  DataDirectory readResourceDirectory(std::uint64_t optional, std::uint16_t optionalSize) const {
    const std::uint16_t magic = file_.U16(optional);
    std::uint64_t countField;
    if (magic == kPe32Magic) {
      // This is where the count of data directories sits. The 64-bit optional header has wider
      // fields, which moves the count to 108.
      countField = 92;
    } else if (magic == kPe32PlusMagic) {
      countField = 108;
    } else {
      throw Malformed{};
    }
    const std::uint64_t directories = countField + 4;
    const std::uint32_t count = file_.U32(optional + countField);
    // With fewer than three directories there is no resource directory. The result {0, 0} leaves
    // the tree empty.
    if (count <= kResourceDirectoryIndex) return {0, 0};
    // Each directory entry is 8 bytes. In PE32 the directories start at 96, entry 2 lies at 112,
    // and 120 must not exceed the declared optional size.
    const std::uint64_t entry = directories + 8 * kResourceDirectoryIndex;
    if (entry + 8 > optionalSize) throw Malformed{};
    return {file_.U32(optional + entry), file_.U32(optional + entry + 4)};
  }

  void readSections(std::uint64_t table, std::uint16_t count) {
    // The whole section table is bounds-checked once before any header in it is read.
    file_.Check(table, std::uint64_t{count} * kSectionHeaderSize);
    for (std::uint16_t i = 0; i < count; ++i) {
      const std::uint64_t header = table + std::uint64_t{i} * kSectionHeaderSize;
      const std::uint32_t virtualSize = file_.U32(header + 8);
      const std::uint32_t rawSize = file_.U32(header + 16);
      // Only bytes that are both in the section and in the file count. With virtual size 0x1200
      // and raw size 0x1000, 0x1000 bytes are mapped. A zero virtual size falls back to the raw
      // size.
      const std::uint32_t mapped = virtualSize == 0 ? rawSize : std::min(virtualSize, rawSize);
      sections_.push_back({file_.U32(header + 12), mapped, file_.U32(header + 20)});
    }
  }

  // Only a reference is kept, so the Bytes must outlive the Image, as the locals in
  // ReadResources() do.
  const Bytes& file_;
  DataDirectory resources_{};
  std::vector<Section> sections_;
};

// The three levels of the resource tree: type, name, language. Every directory
// may be reached once only, which bounds the walk by the size of the tree.
class ResourceTree {
 public:
  ResourceTree(const Bytes& file, const Image& image) : file_(file), image_(image) {
    const DataDirectory& dir = image.resources();
    if (dir.size == 0) return;
    // FileOffset() checks that the whole resource directory lies in one section's file bytes.
    base_ = image.FileOffset(dir.rva, dir.size);
    size_ = dir.size;
  }

  std::vector<ResourceEntry> Entries() {
    std::vector<ResourceEntry> entries;
    if (size_ == 0) return entries;
    ResourceEntry entry{};
    forEachEntry(0, [&](std::uint32_t name, std::uint32_t typeDir) {
      entry.typeId = std::nullopt;
      // A high bit in a type entry marks an offset to a text name. Without it, the value is the
      // numeric type.
      if (name & kHighBit) {
        readName(name & ~kHighBit);  // checked, not kept: only numbered types are looked up
      } else {
        entry.typeId = static_cast<std::uint16_t>(name);
      }
      forEachEntry(subdirectory(typeDir), [&](std::uint32_t resourceName, std::uint32_t nameDir) {
        // Names are read the same way at the second level. entry is reused across the walk, so
        // each level resets its own field.
        entry.name = (resourceName & kHighBit) ? std::optional(readName(resourceName & ~kHighBit)) : std::nullopt;
        // Only the first language of each name is kept. Later languages are still read and
        // checked, so a bad one fails the whole file.
        bool first = true;
        forEachEntry(subdirectory(nameDir), [&](std::uint32_t, std::uint32_t language) {
          // A language entry must point to a data entry, not to another directory.
          if (language & kHighBit) throw Malformed{};
          readData(language, entry);
          if (first) entries.push_back(entry);
          first = false;
        });
      });
    });
    return entries;
  }

 private:
  std::uint32_t u16(std::uint64_t offset) const {
    check(offset, 2);
    return file_.U16(base_ + offset);
  }
  // Offsets here are relative to the resource directory and are checked against its size. The
  // Bytes read then checks them against the file too.
  std::uint32_t u32(std::uint64_t offset) const {
    check(offset, 4);
    return file_.U32(base_ + offset);
  }
  void check(std::uint64_t offset, std::uint64_t length) const {
    if (offset > size_ || length > size_ - offset) throw Malformed{};
  }

  std::uint32_t subdirectory(std::uint32_t offsetToData) const {
    // Only a high-bit offset leads to a directory. A leaf found where a directory belongs throws.
    if (!(offsetToData & kHighBit)) throw Malformed{};
    return offsetToData & ~kHighBit;
  }

  template <typename Visit>
  void forEachEntry(std::uint32_t directory, Visit visit) {
    // A directory reached a second time, through a loop or shared offsets, throws. This bounds the
    // walk.
    if (!visited_.insert(directory).second) throw Malformed{};
    // The count of named entries and the count of numbered entries follow a 16-byte header. For a
    // count of 3, the 24 bytes at directory+16 must fit.
    const std::uint32_t count = u16(directory + 12) + u16(directory + 14);
    check(directory + 16, std::uint64_t{count} * 8);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t entry = directory + 16 + std::uint64_t{i} * 8;
      visit(u32(entry), u32(entry + 4));
    }
  }

  UnicodeString readName(std::uint32_t offset) const {
    const std::uint32_t length = u16(offset);
    // The length counts UTF-16 units of 2 bytes each.
    check(offset + 2, std::uint64_t{length} * 2);
    UnicodeString name(static_cast<qsizetype>(length), Qt::Uninitialized);
    for (std::uint32_t i = 0; i < length; ++i) name[i] = QChar(static_cast<char16_t>(u16(offset + 2 + 2 * i)));
    return name;
  }

  void readData(std::uint32_t offset, ResourceEntry& entry) const {
    const std::uint32_t rva = u32(offset);
    entry.size = u32(offset + 4);
    // The narrowing is lossless: FileOffset() kept the data inside a file of at most UINT32_MAX
    // bytes.
    entry.fileOffset = static_cast<std::uint32_t>(image_.FileOffset(rva, entry.size));
  }

  const Bytes& file_;
  const Image& image_;
  std::uint64_t base_ = 0;
  std::uint64_t size_ = 0;
  std::set<std::uint32_t> visited_;
};

}  // namespace

std::optional<std::vector<ResourceEntry>> ReadResources(std::span<const std::byte> file) {
  // This bound keeps every file offset within 32 bits for ResourceEntry::fileOffset.
  if (file.size() > UINT32_MAX) return std::nullopt;
  try {
    const Bytes bytes(file);
    const Image image(bytes);
    ResourceTree tree(bytes, image);
    return tree.Entries();
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

}  // namespace vc::platform::pe
