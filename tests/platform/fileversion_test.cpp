/*
 * Tests that ReadVersionNote returns the text of an ELF64 note owned by "Pellora" with type 1, and
 * an empty string for anything else. MakeElf lays out an in-memory file, and Note packs one note
 * record into it. The tests read these bytes directly, or through GetFileProductVersion on a file
 * written to a TempFolder. Every truncated or corrupted file, note sizes running past their
 * section, and plain text are all expected to yield an empty version.
 */
#include "platform/fileversion.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

// A minimal ELF64 file: header, one note section holding the given notes,
// and its section header table.
std::vector<unsigned char> MakeElf(const std::vector<unsigned char>& notes) {
  std::vector<unsigned char> file(sizeof(Elf64_Ehdr));
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = ELFCLASS64;
  header.e_ident[EI_DATA] = ELFDATA2LSB;
  header.e_ident[EI_VERSION] = EV_CURRENT;
  header.e_type = ET_EXEC;
  header.e_ehsize = sizeof(Elf64_Ehdr);
  header.e_shentsize = sizeof(Elf64_Shdr);
  header.e_shnum = 2;
  // The notes start right after the 64-byte header, and the section table follows the notes. For
  // 40 bytes of notes that puts the notes at 64 and e_shoff at 104.
  const size_t notesAt = file.size();
  file.insert(file.end(), notes.begin(), notes.end());
  header.e_shoff = file.size();
  // The header is copied in last, once e_shoff is known.
  std::memcpy(file.data(), &header, sizeof header);
  // Section 0 stays all zero as the ELF null section; e_shnum counts it, so the note is section 1.
  Elf64_Shdr sections[2]{};
  sections[1].sh_type = SHT_NOTE;
  sections[1].sh_offset = notesAt;
  sections[1].sh_size = notes.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(sections);
  file.insert(file.end(), bytes, bytes + sizeof sections);
  return file;
}

// Writes v in the host's byte order, the same way MakeElf writes its header structs.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  const auto* b = reinterpret_cast<const unsigned char*>(&v);
  out.insert(out.end(), b, b + 4);
}

// Each string gets its NUL and is then padded to a 4-byte boundary of the whole vector. Note's
// 12-byte prefix keeps that boundary the string's own: "GNU" takes 4 bytes, "build-id-bytes" 15
// padded to 16.
void PutPadded(std::vector<unsigned char>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
  while (out.size() % 4) out.push_back(0);
}

std::vector<unsigned char> Note(const std::string& name, std::uint32_t type, const std::string& desc) {
  std::vector<unsigned char> out;
  // The sizes count the NUL but not the padding.
  Put32(out, static_cast<std::uint32_t>(name.size() + 1));
  Put32(out, static_cast<std::uint32_t>(desc.size() + 1));
  Put32(out, type);
  PutPadded(out, name);
  PutPadded(out, desc);
  return out;
}

std::string Read(const std::vector<unsigned char>& file) { return pellora::ReadVersionNote(file); }

}  // namespace

TEST(FileVersion, FindsOurNoteAmongOthers) {
  // The GNU note comes first, so ours is found only by stepping over that note's padded name and
  // description.
  std::vector<unsigned char> notes = Note("GNU", 3, "build-id-bytes");
  auto ours = Note("Pellora", 1, "1.0.1.7");
  notes.insert(notes.end(), ours.begin(), ours.end());
  EXPECT_EQ(Read(MakeElf(notes)), "1.0.1.7");
  // Another owner's note of the same type, or ours of another type, is no version.
  EXPECT_EQ(Read(MakeElf(Note("Pellorb", 1, "9.9"))), "");
  EXPECT_EQ(Read(MakeElf(Note("Pellora", 2, "9.9"))), "");
}

TEST(FileVersion, BrokenFilesGiveNoVersion) {
  const auto good = MakeElf(Note("Pellora", 1, "1.0.1.7"));
  ASSERT_EQ(Read(good), "1.0.1.7");
  // Every cut of the file is refused or read within its bytes.
  for (size_t n = 0; n < good.size(); ++n) {
    // Every length from 0 up to one byte short of the whole file.
    std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_EQ(Read(cut), "") << n;
  }
  // Takes the file by value, so each change edits a copy of good.
  auto header = [](std::vector<unsigned char> f, auto change) {
    Elf64_Ehdr h;
    std::memcpy(&h, f.data(), sizeof h);
    change(h);
    std::memcpy(f.data(), &h, sizeof h);
    return f;
  };
  // An offset near the top of the 64-bit range, so offset plus table size wraps.
  EXPECT_EQ(Read(header(good, [](Elf64_Ehdr& h) { h.e_shoff = ~0ull - 8; })), "");
  EXPECT_EQ(Read(header(good, [](Elf64_Ehdr& h) { h.e_shnum = 0xFFFF; })), "");
  // An entry size smaller than sizeof(Elf64_Shdr), which is 64.
  EXPECT_EQ(Read(header(good, [](Elf64_Ehdr& h) { h.e_shentsize = 12; })), "");
  EXPECT_EQ(Read(header(good, [](Elf64_Ehdr& h) { h.e_ident[EI_DATA] = ELFDATA2MSB; })), "");
  // A note whose sizes run past its section.
  auto note = Note("Pellora", 1, "1.0.1.7");
  std::uint32_t huge = 0xFFFFFFF0u;
  // Bytes 4..7 of a note hold its description size.
  std::memcpy(note.data() + 4, &huge, 4);
  EXPECT_EQ(Read(MakeElf(note)), "");
  // Bytes 0..3 hold the name size.
  std::memcpy(note.data(), &huge, 4);
  EXPECT_EQ(Read(MakeElf(note)), "");
  const std::string text = "plain text, not a program";
  EXPECT_EQ(pellora::ReadVersionNote({reinterpret_cast<const unsigned char*>(text.data()), text.size()}), "");
}

TEST(FileVersion, ReadsFilesAndToleratesMissingOnes) {
  TempFolder dir;
  const auto elf = MakeElf(Note("Pellora", 1, "2.3.4.5"));
  const std::string path = dir.WriteFile("tool", std::string(elf.begin(), elf.end()));
  // The narrow path is widened character by character, which carries an ASCII temp path over
  // unchanged.
  EXPECT_EQ(GetFileProductVersion(std::wstring(path.begin(), path.end())), L"2.3.4.5");
  EXPECT_EQ(GetFileProductVersion(L"/nonexistent/file"), L"");
  EXPECT_EQ(GetFileProductVersion(std::wstring(dir.path().begin(), dir.path().end())), L"");
  const std::string empty = dir.WriteFile("empty", "");
  EXPECT_EQ(GetFileProductVersion(std::wstring(empty.begin(), empty.end())), L"");
}
