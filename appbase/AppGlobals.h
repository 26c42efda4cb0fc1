// Program-wide state that many parts read, set up by the application at start.
#pragma once

#include <string>

#include "platform/wintypes.h"

// Host name and TCP port of the service's HTTP interface.
extern std::wstring g_strApiHost;
extern int g_nApiPort;
// The folder "temp" of the program folder (template downloads).
extern std::wstring g_strTempPath;
// Device skin of the canvas: 0 white, 1 black.
extern int g_nDeviceSkin;
// IDs already moved by the running bring-to-front or send-to-back command.
extern CStringArray g_arrMovedComponentIDs;
// 1 while a screen move is being sent to the service.
extern int g_bUIMoveBusy;
