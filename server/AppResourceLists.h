// The server record holds the image and media lists of one app at a time,
// the last one read (the resource pane's app, a template's, a screen's).
// Names and numbers of another app's lists name other resources, so
// whatever offers or binds an app's resources by name makes them that
// app's first.
#pragma once

#include "platform/wintypes.h"

// The message that refuses a resource of another app than the screen's.
inline constexpr UINT kOtherAppResourceMessage = 8151;
// The message that tells an app's lists could not be read for its rows.
inline constexpr UINT kResourceListsUnreadMessage = 9070;

enum class ResourceLists {
  kHeld,         // both lists are that app's
  kReadFailed,   // read now, and the read failed
  kFailedBefore  // not read: the last read of that app's failed
};

// Makes both lists that app's: they are read (modal jobs) when they were
// another app's or none was read. A failed read is not tried again for that
// app until a listing is asked for anew (the resource pane's refresh, a save).
ResourceLists ReadResourceListsOf(int projectSeq);

// True once both lists are that app's; false when they cannot be had.
bool UseResourceListsOf(int projectSeq);
