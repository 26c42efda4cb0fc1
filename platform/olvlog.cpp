/*
 * Writes the program's log through a handle that pairs a stdio stream with a mutex. InitLog opens
 * the file and makes the handle, SetLog formats one time-stamped line and writes and flushes it
 * under the lock, and CloseLog closes the stream and frees the handle. LogFileNameForToday builds
 * the file's name from the local date.
 */
#include "platform/olvlog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <sys/time.h>

#include "platform/localfile.h"

struct OlvLog {
  std::FILE* file = nullptr;
  std::mutex mutex;
};

OLVLOG g_hLog = nullptr;

OLVLOG InitLog(const std::string& path) {
  // Only a plain file is appended to: a pipe there would hold the start
  // until someone reads it, and a link could point the log anywhere.
  std::string why;
  const int fd = pellora::localfile::OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0644, &why);
  if (fd < 0) {
    std::fprintf(stderr, "Pellora: no log: %s\n", why.c_str());
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) {
    ::close(fd);
    return nullptr;
  }
  auto* log = new OlvLog;
  log->file = f;
  return log;
}

void SetLog(OLVLOG log, int level, const char* format, ...) {
  if (!log || !format) return;
  // Most lines fit this 1024-byte buffer. A longer one is formatted again into a string of the
  // exact length, which is why the arguments are copied first: the first vsnprintf uses up args.
  char stack[1024];
  std::string heap;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(stack, sizeof stack, format, args);
  va_end(args);
  const char* text = stack;
  if (n >= static_cast<int>(sizeof stack)) {
    heap.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(heap.data(), heap.size(), format, copy);
    heap.resize(static_cast<size_t>(n));
    text = heap.c_str();
  }
  va_end(copy);
  if (n < 0) return;

  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm tm{};
  localtime_r(&tv.tv_sec, &tm);
  static const char* const kLevels[] = {"     ", "ERROR", "INFO "};
  // A level outside 0 to 2 gets the blank tag of a plain line.
  const char* tag = (level >= 0 && level <= 2) ? kLevels[level] : "     ";
  // A text that already ends in a line feed gets none added; an empty text still gets one.
  bool newline = n > 0 && text[n - 1] == '\n';

  std::lock_guard<std::mutex> lock(log->mutex);
  std::fprintf(log->file, "%02d:%02d:%02d.%03d %s %s%s", tm.tm_hour, tm.tm_min, tm.tm_sec,
               static_cast<int>(tv.tv_usec / 1000), tag, text, newline ? "" : "\n");
  std::fflush(log->file);
}

void CloseLog(OLVLOG log) {
  if (!log) return;
  std::fclose(log->file);
  delete log;
}

namespace pellora {
std::string LogFileNameForToday() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return std::string("Verrane Log - ") + date + ".log";
}
}  // namespace pellora
