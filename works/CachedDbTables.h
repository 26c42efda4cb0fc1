// The data tables the server record holds, as the stored DB actions are
// read against them.
#pragma once

#include <vector>

#include "works/DBActionDefinition.h"

// The live tables of the app (of every app cached for -1), in list order,
// each with its board and its non-empty column names.
std::vector<DBTableColumns> CachedDbTables(int projectSeq = -1);
