// Removing the program's own folders: never through a link, never outside an
// absolute path.
#pragma once

#include <string>

#include "platform/wintypes.h"

// pattern: a folder followed by "/*.*" (or "\*.*"). Deletes what is inside and
// the folder itself. Refuses an empty, relative or root folder; a symbolic
// link is removed itself, never followed. FALSE when nothing was found or the
// folder could not be removed.
BOOL DeleteFolder(const std::wstring& pattern);
// Deletes what is inside the folder; the folder stays. Same refusals.
void DeleteFolderContents(const std::wstring& folder);
