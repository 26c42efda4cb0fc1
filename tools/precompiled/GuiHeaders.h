// The wx side's common headers: the standard ones and wxWidgets'.
#pragma once

#include "tools/precompiled/CoreHeaders.h"

#include <wx/wx.h>
