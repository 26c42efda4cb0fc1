#include "components/ClockSource.h"

#include <ctime>

namespace {
// Only the user-interface thread draws and sets it.
std::optional<ClockTime> g_fixedTime;
}  // namespace

ClockTime GetClockTime() {
  if (g_fixedTime) return *g_fixedTime;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ClockTime{local.tm_hour, local.tm_min, local.tm_sec};
}

void SetClockTime(std::optional<ClockTime> fixed) { g_fixedTime = fixed; }
