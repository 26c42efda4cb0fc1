// A stored DB read may name a table or a column, a stored DB action a
// column, whose name holds a separator of its stored definition (stored by
// an older editor or another program; a typed value holding one is read
// whole, and a head's table is found by the app's tables). The script
// cannot tell which column such an action means, so it leaves the action
// out rather than act on another table or column; the user is told once,
// at open, which works hold one.
#pragma once

#include <string>
#include <vector>

#include "works/WorkRecord.h"
#include "works/WorksTable.h"

// True when the script leaves the action out for its stored definition.
bool IsDbDefinitionUnread(const WorkAction& action);
// The names of the screen's live works holding such an action, in table
// order, each once.
std::vector<std::wstring> FindWorksWithUnreadDbDefinitions(const WorksTable& works, int projectSeq, int versionSeq,
                                                           int uiSeq);
// One message listing them; nothing when none.
void TellWorksWithUnreadDbDefinitions(const WorksTable& works, int projectSeq, int versionSeq, int uiSeq);
