#include "appbase/AppGlobals.h"

std::wstring g_strApiHost;
int g_nApiPort = 80;
std::wstring g_strTempPath;
int g_nDeviceSkin = 0;
CStringArray g_arrMovedComponentIDs;
int g_bUIMoveBusy = 0;
