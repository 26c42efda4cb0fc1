// The server record holds the image and media lists of one app at a time,
// the last one read (the resource pane's app, a template's, a screen's).
// Names and numbers of another app's lists name other resources, so
// whatever offers or binds an app's resources by name makes them that
// app's first.
#pragma once

#include "platform/wintypes.h"

// The message that refuses a resource of another app than the screen's.
inline constexpr UINT kOtherAppResourceMessage = 8151;

// True once both lists are that app's: they are read again (two modal
// jobs) when they were another app's or none was read. False when a read
// failed.
bool UseResourceListsOf(int projectSeq);
