/*
 * Tests the reader that finds RCDATA resources in a PE module held as bytes, using a built
 * language file. Layout locates the headers, the .rsrc section and the first path down the tree's
 * type, name and language levels. The tests corrupt bytes at those places to check that FromBytes
 * refuses bad files and never yields a resource outside the buffer. The Windows-style calls are
 * checked to open the file only as data.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <functional>

#include "platform/resource/Modules.h"
#include "platform/resource/ResourceModule.h"
#include "support/LanguageFiles.h"

using namespace vc::platform;

namespace {

using Bytes = std::vector<std::byte>;

Bytes ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray content = file.readAll();
  const auto* first = reinterpret_cast<const std::byte*>(content.constData());
  return Bytes(first, first + content.size());
}

// Copies with memcpy so unaligned offsets work; the caller must keep at + 4 within the vector.
std::uint32_t U32(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) { std::memcpy(bytes.data() + at, &value, 2); }

// Where the parts of a module built by the mingw-w64 linker lie: the headers,
// the .rsrc section and the first path down its resource tree.
struct Layout {
  explicit Layout(const Bytes& file) {
    peHeader = U32(file, 0x3C);
    // The 20-byte COFF header follows the 4-byte signature, and its 16-bit optional-header size
    // sits at offset 20, hence the mask on the 32-bit read.
    const std::size_t optionalSize = U32(file, peHeader + 20) & 0xFFFF;
    optionalHeader = peHeader + 24;
    sectionTable = optionalHeader + optionalSize;
    const std::size_t sections = U32(file, peHeader + 6) & 0xFFFF;
    for (std::size_t i = 0; i < sections; ++i) {
      const std::size_t header = sectionTable + 40 * i;
      // Compares the name field through its terminator and keeps the section's raw-data file
      // offset, found at byte 20 of its 40-byte header.
      if (std::memcmp(file.data() + header, ".rsrc", 6) == 0) rsrc = U32(file, header + 20);
    }
    // The root directory header is 16 bytes, so its first entry's offset word is at 20. The high
    // bit marks a subdirectory and is masked off, and offsets count from the start of .rsrc.
    typeDirectory = rsrc + (U32(file, rsrc + 20) & 0x7FFFFFFF);
    // First entry of the type directory: its first word points to the name string, its second to
    // the language directory.
    const std::size_t nameEntry = typeDirectory + 16;
    name = rsrc + (U32(file, nameEntry) & 0x7FFFFFFF);
    languageDirectory = rsrc + (U32(file, nameEntry + 4) & 0x7FFFFFFF);
    // The language entry points to a data entry without the high bit; that entry holds the data's
    // RVA and then its size.
    dataEntry = rsrc + U32(file, languageDirectory + 20);
  }

  // rsrc starts at 0 so a file without a .rsrc section fails the ASSERT in
  // MalformedFilesCannotBeOpened.
  std::size_t peHeader, optionalHeader, sectionTable, rsrc = 0, typeDirectory, name, languageDirectory, dataEntry;
};

class ResourceModuleTest : public ::testing::Test {
 protected:
  Bytes file = ReadFile(vc::test::LanguageFile("basic.lcf"));
  Layout layout{file};
};

TEST_F(ResourceModuleTest, FindsRcdataByNameWithoutRegardToCase) {
  const auto module = ResourceModule::FromBytes(file);
  ASSERT_NE(module, nullptr);
  // Name lookup folds case, so all three spellings find the same 40-byte entry: a 16-byte block
  // starting "LCHEADER" plus three 8-byte items.
  for (const char* name : {"LCHEADE2", "lcheade2", "LcHeAdE2"}) {
    const ResourceEntry* header = module->Find(RT_RCDATA, QString::fromLatin1(name));
    ASSERT_NE(header, nullptr) << name;
    const auto data = module->Data(*header);
    ASSERT_EQ(data.size(), 16u + 8 * 3);
    EXPECT_EQ(std::memcmp(data.data(), "LCHEADER", 8), 0);
  }
  // A numeric string finds a resource stored under an integer id, the signature text is not a
  // resource name, and another type finds nothing.
  EXPECT_NE(module->Find(RT_RCDATA, QStringLiteral("64001")), nullptr);
  EXPECT_EQ(module->Find(RT_RCDATA, QStringLiteral("LCHEADER")), nullptr);
  EXPECT_EQ(module->Find(3, QStringLiteral("LCHEADE2")), nullptr);
}

// The 32-bit optional header keeps its data directories 16 bytes earlier.
TEST_F(ResourceModuleTest, ReadsThe32BitHeaderToo) {
  Bytes pe32 = file;
  // 0x10B is the PE32 magic; the count word and the sixteen 8-byte directories move from offset
  // 108 to 92.
  PutU16(pe32, layout.optionalHeader, 0x10B);
  std::memmove(pe32.data() + layout.optionalHeader + 92, file.data() + layout.optionalHeader + 108, 4 + 16 * 8);
  const auto module = ResourceModule::FromBytes(pe32);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(module->Find(RT_RCDATA, QStringLiteral("64001")), nullptr);
  // Read as PE32+, the directories are now misplaced, so the reader must refuse the file or miss
  // the resource.
  PutU16(pe32, layout.optionalHeader, 0x20B);  // the same bytes read as a 64-bit header
  const auto misread = ResourceModule::FromBytes(pe32);
  EXPECT_TRUE(misread == nullptr || misread->Find(RT_RCDATA, QStringLiteral("64001")) == nullptr);
}

TEST_F(ResourceModuleTest, PlatformCallsOpenOnlyAsData) {
  const QString path = vc::test::LanguageFile("basic.lcf");
  // Without LOAD_LIBRARY_AS_DATAFILE the module is refused, so nothing in it is loaded as code.
  EXPECT_EQ(LoadLibraryExA(path, nullptr, DONT_RESOLVE_DLL_REFERENCES), nullptr);
  const HMODULE module = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(module, nullptr);
  const HRSRC header = FindResourceA(module, "lcHeade2", RT_RCDATA);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(SizeofResource(module, header), 40u);
  EXPECT_EQ(std::memcmp(LoadResource(module, header), "LCHEADER", 8), 0);
  EXPECT_EQ(FindResourceA(module, "missing", RT_RCDATA), nullptr);
  EXPECT_TRUE(FreeLibrary(module));
}

TEST_F(ResourceModuleTest, MalformedFilesCannotBeOpened) {
  // Each case damages one field of a good copy. Offsets optionalHeader + 128 and + 132 are the
  // PE32+ resource directory's RVA and size. 0x80000000 at rsrc + 20 makes the root's subdirectory
  // the root itself, and 0x40 there lacks the high bit, so it points where a directory belongs.
  const std::pair<const char*, std::function<void(Bytes&, const Layout&)>> cases[] = {
      {"empty", [](Bytes& f, const Layout&) { f.clear(); }},
      {"only a DOS header", [](Bytes& f, const Layout&) { f.resize(64); }},
      {"cut inside the resource tree", [](Bytes& f, const Layout& l) { f.resize(l.rsrc + 0x20); }},
      {"no MZ", [](Bytes& f, const Layout&) { f[0] = std::byte{'X'}; }},
      {"PE header past the end", [](Bytes& f, const Layout&) { PutU32(f, 0x3C, 0xFFFFFFF0); }},
      {"no PE signature", [](Bytes& f, const Layout& l) { f[l.peHeader] = std::byte{'X'}; }},
      {"unknown optional header", [](Bytes& f, const Layout& l) { PutU16(f, l.optionalHeader, 0x999); }},
      {"optional header past the end", [](Bytes& f, const Layout& l) { PutU16(f, l.peHeader + 20, 0xFFFF); }},
      {"section table past the end", [](Bytes& f, const Layout& l) { PutU16(f, l.peHeader + 6, 0xFFFF); }},
      {"resources in no section", [](Bytes& f, const Layout& l) { PutU32(f, l.optionalHeader + 128, 0x7FFF0000); }},
      {"resource size past the section", [](Bytes& f, const Layout& l) { PutU32(f, l.optionalHeader + 132, 0x100000); }},
      {"directory pointing at itself", [](Bytes& f, const Layout& l) { PutU32(f, l.rsrc + 20, 0x80000000); }},
      {"too many entries", [](Bytes& f, const Layout& l) { PutU16(f, l.typeDirectory + 14, 0xFFFF); }},
      {"subdirectory past the end", [](Bytes& f, const Layout& l) { PutU32(f, l.rsrc + 20, 0xFFFFFFF0); }},
      {"data entry where a directory belongs", [](Bytes& f, const Layout& l) { PutU32(f, l.rsrc + 20, 0x40); }},
      {"name longer than the tree", [](Bytes& f, const Layout& l) { PutU16(f, l.name, 0xFFFF); }},
      {"data in no section", [](Bytes& f, const Layout& l) { PutU32(f, l.dataEntry, 0x90000000); }},
      {"data longer than its section", [](Bytes& f, const Layout& l) { PutU32(f, l.dataEntry + 4, 0x7FFFFFFF); }},
      {"data cut by the file's end", [](Bytes& f, const Layout& l) { f.resize(l.rsrc + 0x300); }},
  };
  // The untouched file must parse, so each refusal below comes from its own corruption.
  ASSERT_NE(layout.rsrc, 0u);
  ASSERT_NE(ResourceModule::FromBytes(file), nullptr);
  for (const auto& [what, corrupt] : cases) {
    Bytes bytes = file;
    corrupt(bytes, layout);
    EXPECT_EQ(ResourceModule::FromBytes(bytes), nullptr) << what;
  }
}

// Whatever word of the headers or the resource tree is overwritten, the file
// is either refused or every resource it gives lies inside it.
TEST_F(ResourceModuleTest, OverwrittenWordsNeverLeadOutsideTheFile) {
  // Covers the headers and the first 0x200 bytes of the resource tree, stepping two bytes so both
  // aligned and half-aligned words are overwritten.
  const std::size_t treeEnd = layout.rsrc + 0x200;
  for (std::size_t at = 0; at + 4 <= treeEnd; at += 2) {
    for (std::uint32_t value : {0xFFFFFFFFu, 0x80000000u, 0x80000010u, 0x00001000u, 0u}) {
      Bytes bytes = file;
      PutU32(bytes, at, value);
      const auto module = ResourceModule::FromBytes(bytes);
      if (!module) continue;
      for (const char* name : {"LCHEADE2", "64001", "64002", "64003"}) {
        if (const ResourceEntry* entry = module->Find(RT_RCDATA, QString::fromLatin1(name))) {
          // The sum is taken in 64 bits so a huge size cannot wrap around and pass.
          EXPECT_LE(std::uint64_t{entry->fileOffset} + entry->size, bytes.size()) << at << " " << name;
        }
      }
    }
  }
}

}  // namespace
