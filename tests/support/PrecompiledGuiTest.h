// The display tests' common headers: the headless ones and wxWidgets'.
#pragma once

#include "tests/support/PrecompiledTest.h"
#include "tools/precompiled/GuiHeaders.h"

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
