// The program's log: one file, one line per call, safe from every thread.
// A null handle is accepted and ignored, so code runs the same without a log.
#pragma once

#include <string>

struct OlvLog;
using OLVLOG = OlvLog*;

// Opens (appends to) the log file at path; null when it cannot be opened.
OLVLOG InitLog(const std::string& path);
// level: 0 plain line, 1 error, 2 information. The text is printf-formatted;
// a missing final line feed is added.
void SetLog(OLVLOG log, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void CloseLog(OLVLOG log);

// The log of the running program (null until the application starts it).
extern OLVLOG g_hLog;

namespace pellora {
// "Verrane Log - $DATE$.log" with $DATE$ as YYYY-MM-DD of the local date.
std::string LogFileNameForToday();
}  // namespace pellora
