// Files the program reads at start from places the user (or anyone who can
// write there) controls: opened without blocking, and read only when they
// are plain files of a sane size. A pipe there cannot hold the start, a
// link to a device cannot flood it, and a huge file cannot fill memory.
#pragma once

#include <cstddef>
#include <string>

namespace pellora::localfile {

struct ReadResult {
  enum class Outcome {
    Read,     // text holds the whole file
    Missing,  // nothing at the path
    Refused,  // something is there, but it is no file to read (why says what)
  };
  Outcome outcome = Outcome::Missing;
  std::string text;
  std::string why;
};

// Reads the regular file at path (a link to one counts as one) when it
// holds at most maxBytes.
ReadResult ReadRegularFile(const std::string& path, size_t maxBytes);

// Opens path with flags (O_NONBLOCK and O_CLOEXEC added; mode for O_CREAT)
// and keeps the descriptor only when it is a regular file; the descriptor
// is then blocking again. -1 otherwise, with *why set (errno's text for a
// failed open).
int OpenRegularFile(const std::string& path, int flags, unsigned mode, std::string* why);

}  // namespace pellora::localfile
