/*
 * Opens and reads files only when they turn out to be regular files. OpenRegularFile opens without
 * blocking, checks the type of the open descriptor with fstat, and then makes the descriptor
 * blocking again. ReadRegularFile tells a missing path from a refused one. It reads through that
 * descriptor up to a byte bound and grows its buffer if the file grows during the read.
 */
#include "platform/localfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pellora::localfile {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, unsigned mode, std::string* why) {
  int fd;
  do {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal. The loop retries an open interrupted by a
    // signal.
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, static_cast<mode_t>(mode));
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (why) *why = path + ": " + std::strerror(errno);
    return -1;
  }
  struct stat st {};
  // The type is checked on the opened descriptor, not on the path. If fstat fails, st stays zeroed
  // and the message says "not a plain file".
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (why) *why = path + " is " + KindOf(st.st_mode);
    ::close(fd);
    return -1;
  }
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

ReadResult ReadRegularFile(const std::string& path, size_t maxBytes) {
  ReadResult result;
  struct stat st {};
  // Nothing at all there: no file yet. A dangling link is something, and
  // refused below like any other thing that cannot be read.
  if (::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return result;
  result.outcome = ReadResult::Outcome::Refused;
  const int fd = OpenRegularFile(path, O_RDONLY, 0, &result.why);
  if (fd < 0) return result;
  if (::fstat(fd, &st) != 0 || st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result.why = path + " holds " + std::to_string(st.st_size) + " bytes, more than " + std::to_string(maxBytes);
    ::close(fd);
    return result;
  }
  std::string text;
  // Asking for one byte past the reported size lets an unchanged file reach end-of-file without a
  // resize: for a 100-byte file, 101 bytes are asked for, 100 come back, then 0.
  text.resize(static_cast<size_t>(st.st_size) + 1);
  size_t got = 0;
  for (;;) {
    if (got == text.size()) {
      // It grew while read: keep to the bound.
      if (text.size() > maxBytes) {
        result.why = path + " grows past " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return result;
      }
      // Doubling is capped at maxBytes + 1, so at most one byte more than allowed can arrive,
      // which trips the check above on the next pass.
      text.resize(std::min(text.size() * 2, maxBytes + 1));
    }
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.why = path + ": " + std::strerror(errno);
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  text.resize(got);
  result.outcome = ReadResult::Outcome::Read;
  result.text = std::move(text);
  result.why.clear();
  return result;
}

}  // namespace pellora::localfile
