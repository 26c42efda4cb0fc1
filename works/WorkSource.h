// What a work answers, as its record says: a screen work carries uiType
// WORK_SOURCE_SCREEN and its event's name as componentId, so a component
// whose ID reads like a screen event ("onLoad") or "CallByWork" stays a
// component, whose works answer its own events.
#pragma once

#include <string>

#include "works/WorkRecord.h"

// The name of a WorkScreenEvent ("onLoad" ... "CallByWork"); empty for
// any other number.
std::wstring ScreenEventName(int event);

// A work of one of the screen's own events, run as "page.<event>".
bool IsScreenEventWork(const WorkRecord& work);
// A work that other works call, run as "Work<seq>".
bool IsCalledWork(const WorkRecord& work);
// A work of one of the screen's components, the one its componentId names.
bool IsComponentWork(const WorkRecord& work);
