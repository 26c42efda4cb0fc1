/*
 * Reads a product version string from a note in an ELF file. ReadVersion accepts only
 * little-endian ELF and picks the 32- or 64-bit header types for ReadNotes. ReadNotes reads the
 * section header table and hands each note section to FindInNotes, which looks for a note with
 * name kNoteName and type kNoteType. All byte access goes through a ReadAt callback, so the same
 * parser serves an in-memory span (ReadVersionNote) and a descriptor read with pread
 * (GetFileProductVersion). The size caps bound how much a file can make it allocate.
 */
#include "platform/fileversion.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/codepage.h"
#include "platform/localfile.h"

namespace pellora {
namespace {

// sizeof includes the terminating NUL, as an ELF note's name size does: 8 bytes.
constexpr char kNoteName[] = "Pellora";
constexpr std::uint32_t kNoteType = 1;
// No note section or version text of ours comes near these.
constexpr std::uint64_t kMaxNoteSection = 1 << 20;
constexpr std::uint32_t kMaxVersion = 256;
constexpr unsigned kMaxSections = 4096;

// Reads count bytes at offset; false when the file is shorter.
using ReadAt = std::function<bool(std::uint64_t offset, void* out, std::size_t count)>;

// Note name and description are padded to 4 bytes: Align4(5) is 8, Align4(8) is 8.
std::uint64_t Align4(std::uint64_t v) { return (v + 3) & ~std::uint64_t{3}; }

// The version text among the notes of one section, "" when none is ours.
std::string FindInNotes(const std::vector<unsigned char>& notes) {
  std::uint64_t pos = 0;
  // Each note starts with three 32-bit words: name size, description size and type.
  while (pos + 12 <= notes.size()) {
    std::uint32_t head[3];
    std::memcpy(head, notes.data() + pos, sizeof head);
    const std::uint64_t nameAt = pos + 12;
    const std::uint64_t descAt = nameAt + Align4(head[0]);
    const std::uint64_t next = descAt + Align4(head[1]);
    // The scan stops at a note that runs past the section. Since next is at least pos + 12 unless
    // the sum wrapped, next <= pos catches a wrapped sum.
    if (descAt > notes.size() || next > notes.size() || next <= pos) return {};
    if (head[0] == sizeof kNoteName && head[2] == kNoteType &&
        std::memcmp(notes.data() + nameAt, kNoteName, sizeof kNoteName) == 0 && head[1] <= kMaxVersion) {
      const char* text = reinterpret_cast<const char*>(notes.data() + descAt);
      // strnlen keeps the text within the description even when it has no NUL. Example:
      // "1.2.3\0\0\0" gives "1.2.3".
      return std::string(text, strnlen(text, head[1]));
    }
    pos = next;
  }
  return {};
}

template <typename Ehdr, typename Shdr>
std::string ReadNotes(const ReadAt& read) {
  Ehdr header;
  if (!read(0, &header, sizeof header)) return {};
  // The entry size must equal the struct size for the table to be read straight into the vector.
  if (header.e_shentsize != sizeof(Shdr) || header.e_shnum == 0 || header.e_shnum > kMaxSections) return {};
  std::vector<Shdr> sections(header.e_shnum);
  if (!read(header.e_shoff, sections.data(), sections.size() * sizeof(Shdr))) return {};
  for (const Shdr& section : sections) {
    // A section that is empty or too large is skipped, and so is one whose read fails; the others
    // are still searched.
    if (section.sh_type != SHT_NOTE || section.sh_size == 0 || section.sh_size > kMaxNoteSection) continue;
    std::vector<unsigned char> notes(section.sh_size);
    if (!read(section.sh_offset, notes.data(), notes.size())) continue;
    std::string version = FindInNotes(notes);
    if (!version.empty()) return version;
  }
  return {};
}

std::string ReadVersion(const ReadAt& read) {
  unsigned char ident[EI_NIDENT];
  if (!read(0, ident, sizeof ident)) return {};
  // Fields are copied in as they are, so only little-endian files are parsed.
  if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB) return {};
  if (ident[EI_CLASS] == ELFCLASS64) return ReadNotes<Elf64_Ehdr, Elf64_Shdr>(read);
  if (ident[EI_CLASS] == ELFCLASS32) return ReadNotes<Elf32_Ehdr, Elf32_Shdr>(read);
  return {};
}

}  // namespace

std::string ReadVersionNote(std::span<const unsigned char> file) {
  return ReadVersion([file](std::uint64_t offset, void* out, std::size_t count) {
    // Written as count > size - offset so that offset + count cannot overflow.
    if (offset > file.size() || count > file.size() - offset) return false;
    std::memcpy(out, file.data() + offset, count);
    return true;
  });
}

}  // namespace pellora

std::wstring GetFileProductVersion(const std::wstring& path) {
  const std::string name = pellora::codepage::WideToUtf8(path);
  // A listed name that is a pipe in the program folder must not hold the
  // update check: only a plain file is opened to the end.
  int fd = pellora::localfile::OpenRegularFile(name, O_RDONLY, 0, nullptr);
  if (fd < 0) return {};
  struct stat st{};
  std::string version;
  if (fstat(fd, &st) == 0) {
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    version = pellora::ReadVersion([fd, size](std::uint64_t offset, void* out, std::size_t count) {
      // Bounds are checked against the size reported by fstat.
      if (offset > size || count > size - offset) return false;
      auto* bytes = static_cast<unsigned char*>(out);
      while (count > 0) {
        // pread may return fewer bytes than asked, so the loop continues. A result of 0 or less
        // fails the read.
        ssize_t n = pread(fd, bytes, count, static_cast<off_t>(offset));
        if (n <= 0) return false;
        bytes += n;
        offset += static_cast<std::uint64_t>(n);
        count -= static_cast<std::size_t>(n);
      }
      return true;
    });
  }
  close(fd);
  // The note text is UTF-8.
  return pellora::codepage::Utf8ToWide(version);
}
