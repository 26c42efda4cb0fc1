// The properties pane's toolbar (183): expand all (154), alphabetical
// order (151, checked while on), and two buttons that do nothing (152,
// 153). Its commands go to the pane, as do its update requests.
#pragma once

#include <wx/toolbar.h>

class CPropertiesToolBar : public wxToolBar {
 public:
  enum : int {
    IDR_PROPERTIES = 183,
    IDB_PROPERTIES_HC = 184,
    ID_SORTPROPERTIES = 151,
    ID_PROPERTIES1 = 152,
    ID_PROPERTIES2 = 153,
    ID_EXPAND_ALL = 154,
  };
  explicit CPropertiesToolBar(wxWindow* pane);
};
