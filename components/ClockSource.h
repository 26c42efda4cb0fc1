// The time the clocks show on the canvas: the local time now, or a time
// fixed by a test so that a drawing of a clock can be checked.
#pragma once

#include <optional>

struct ClockTime {
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
};

ClockTime GetClockTime();
// Fixes the time the clocks show; nothing: the local time again.
void SetClockTime(std::optional<ClockTime> fixed);
