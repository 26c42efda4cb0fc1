// The item editor (template 343) of the selected SelectBox (type 31) or
// Radio (type 32) of the active canvas: its items as name and value rows,
// and for a Radio the item checked at start.
#pragma once

#include <string>

#include "components/UIComponentType.h"
#include "appbase/DialogControls.h"
#include "platform/wintypes.h"

class CUIComponent;

class CSelectBoxValueDlg : public DialogControls {
 public:
  enum : int {
    IDD = 343,
    IDC_NAME = 1060,
    IDC_VALUE = 1061,
    IDC_ADD = 1062,
    IDC_DELETE = 1063,
    IDC_LIST = 1064,
    IDC_SELECT_LABEL = 1080,
    IDC_SELECT = 1007,
  };

  // The caller sets the type (31 or 32) before the dialog opens.
  void SetComponentType(int type) { m_nComponentType = type; }
  int GetComponentType() const { return m_nComponentType; }

  // Texts, columns, and the rows of the first selected component.
  BOOL OnInitDialog();
  void OnAdd();
  void OnDelete();
  // Writes the rows (and a Radio's checked item) into the component that
  // is selected now, then ends with OK.
  void OnOK();
  void OnCancel();

  std::wstring m_strName;
  std::wstring m_strValue;

 private:
  bool IsRadio() const { return m_nComponentType == UI_RADIO; }

  int m_nComponentType = UI_SELECTBOX;
};

// The first selected component of the active canvas's screen, or null.
CUIComponent* GetActiveFirstSelected();
