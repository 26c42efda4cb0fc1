// Logging as every function of the program does it: lines that begin with
// "[%s:%d]" get the qualified function name and the source line.
//   PLOG(1, "[%s:%d] upload failed (%d)\n", code);
//   PLOG_PLAIN(0, "szURL= %s\n", url);
#pragma once

#include <string>
#include <string_view>

#include "platform/olvlog.h"

namespace pellora {
// "Class::Method" (or "Function") out of __PRETTY_FUNCTION__.
std::string QualifiedFunctionName(const char* prettyFunction);
// A request address fit for the log: the values of the password parameters
// (pPW, pAdminPW, admin_pw, any letter case) replaced by "****".
std::string MaskAddressSecrets(std::string_view address);
}  // namespace pellora

#define LOG_FUNCTION_NAME (::pellora::QualifiedFunctionName(__PRETTY_FUNCTION__).c_str())

// Without a log the name is not worked out for a line nobody writes; the
// other arguments are evaluated as always.
#define PLOG(level, format, ...)                                                                                  \
  ::SetLog(g_hLog, (level), format,                                                                               \
           (g_hLog ? ::pellora::QualifiedFunctionName(__PRETTY_FUNCTION__) : std::string()).c_str(), __LINE__ \
               __VA_OPT__(, ) __VA_ARGS__)

#define PLOG_PLAIN(level, format, ...) ::SetLog(g_hLog, (level), format __VA_OPT__(, ) __VA_ARGS__)

// A logged request address, its password values masked:
//   PLOG_ADDRESS(0, "szURL= %s\n", url);
#define PLOG_ADDRESS(level, format, address) \
  ::SetLog(g_hLog, (level), format, ::pellora::MaskAddressSecrets(address).c_str())
