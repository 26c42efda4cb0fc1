/*
 * Names the screen events by number and sorts a work record by what it answers: screen works carry
 * uiType WORK_SOURCE_SCREEN, and their componentId, compared with the table, tells an event work
 * from a called one.
 */
#include "works/WorkSource.h"

#include <iterator>

namespace {

constexpr const wchar_t* kScreenEventNames[] = {L"onLoad",      L"onClose",  L"onClick",
                                                L"onLongClick", L"onResume", L"CallByWork"};
static_assert(std::size(kScreenEventNames) == WORK_SCREEN_CALL_BY_WORK + 1);

bool IsScreenWork(const WorkRecord& work) { return work.uiType == WORK_SOURCE_SCREEN; }

}  // namespace

std::wstring ScreenEventName(int event) {
  return event >= 0 && event < static_cast<int>(std::size(kScreenEventNames)) ? kScreenEventNames[event] : L"";
}

bool IsScreenEventWork(const WorkRecord& work) {
  if (!IsScreenWork(work)) return false;
  // The loop stops before WORK_SCREEN_CALL_BY_WORK, so a "CallByWork" screen work counts as
  // called, not as an event work.
  for (int event = WORK_SCREEN_ON_LOAD; event < WORK_SCREEN_CALL_BY_WORK; ++event)
    if (work.componentId == kScreenEventNames[event]) return true;
  return false;
}

bool IsCalledWork(const WorkRecord& work) {
  return IsScreenWork(work) && work.componentId == kScreenEventNames[WORK_SCREEN_CALL_BY_WORK];
}

bool IsComponentWork(const WorkRecord& work) {
  return !IsScreenWork(work) && work.uiType != WORK_SOURCE_DB_RESULT;
}
