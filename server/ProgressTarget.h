// Where the service calls report their progress: the job runner sets a
// target while a job runs; with none set the messages go nowhere.
#pragma once

#include <cstdint>

#include "platform/wintypes.h"

constexpr UINT WM_DBPROGRESS_RANGE = WM_USER + 1;  // wParam total
constexpr UINT WM_DBPROGRESS_STEP = WM_USER + 2;   // wParam step
constexpr UINT WM_DBPROGRESS_POS = WM_USER + 3;    // wParam position
constexpr UINT WM_DBPROGRESS_COUNT = WM_USER + 4;  // wParam total, lParam current

class DBProgressTarget {
 public:
  virtual ~DBProgressTarget() = default;
  // Called on the thread doing the service call; returns once handled.
  virtual void OnProgressMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) = 0;
};

// The target of the job that runs now (null when none). Not owned; clear
// it only once the job's call has returned, so no message is in flight.
void SetProgressTarget(DBProgressTarget* target);
DBProgressTarget* GetProgressTarget();
// Sends one message to the current target, if any.
void SendProgressMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam = 0);
