// The version record of an installed file: an ELF note of name "Pellora"
// whose text is the product version, put into every deliverable at build
// time (resources/version/VersionNote.c).
#pragma once

#include <span>
#include <string>

// The product version of the file at path; "" when the file cannot be read,
// is no ELF file or carries no version note.
std::wstring GetFileProductVersion(const std::wstring& path);

namespace pellora {
// The same for the bytes of a whole file (checked against their size).
std::string ReadVersionNote(std::span<const unsigned char> file);
}  // namespace pellora
