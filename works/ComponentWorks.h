// A work names its component by the component's ID alone, so the works
// follow the component when its ID changes.
#pragma once

#include <string>

#include "works/WorksTable.h"

// Every live work of the screen whose source is the component named from
// now names to. The screen's own works and the DB results have no
// component and stay as they are, whatever their componentId reads. The
// number of works carried.
int CarryComponentWorks(WorksTable& works, int projectSeq, int versionSeq, int uiSeq, const std::wstring& from,
                        const std::wstring& to);
