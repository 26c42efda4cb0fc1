// Logging as every function of the program does it: lines that begin with
// "[%s:%d]" get the qualified function name and the source line.
//   PLOG(1, "[%s:%d] upload failed (%d)\n", code);
//   PLOG_PLAIN(0, "szURL= %s\n", url);
#pragma once

#include <string>

#include "platform/olvlog.h"

namespace pellora {
// "Class::Method" (or "Function") out of __PRETTY_FUNCTION__.
std::string QualifiedFunctionName(const char* prettyFunction);
}  // namespace pellora

#define LOG_FUNCTION_NAME (::pellora::QualifiedFunctionName(__PRETTY_FUNCTION__).c_str())

#define PLOG(level, format, ...) \
  ::SetLog(g_hLog, (level), format, LOG_FUNCTION_NAME, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#define PLOG_PLAIN(level, format, ...) ::SetLog(g_hLog, (level), format __VA_OPT__(, ) __VA_ARGS__)
