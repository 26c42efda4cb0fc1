// Typing into a row of the real properties pane as a user does: the row's
// editor opened as a click on it opens it, the text typed, then Enter.
#pragma once

#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>

#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/WxPropertyGrid.h"
#include "tests/support/WxTestApp.h"

inline void TypeIntoPaneRow(CPropertiesWnd& pane, const std::wstring& name, const wxString& text,
                            wxUIActionSimulator& sim) {
  wxPGProperty* property = WxPropertyGrid::PropertyOf(*pane.GetPropertyCtrl().FindPropertyByName(name));
  ASSERT_NE(property, nullptr);
  wxPropertyGrid* grid = pane.GetGridWindow()->GetGrid();
  grid->SelectProperty(property, true);
  PumpWxEvents(50);
  wxWindow* control = grid->GetEditorControl();
  // A row with choices opens a combo box that can be typed in.
  if (auto* combo = dynamic_cast<wxComboCtrl*>(control)) control = combo->GetTextCtrl();
  auto* editor = dynamic_cast<wxTextCtrl*>(control);
  ASSERT_NE(editor, nullptr) << "the row opens a text editor";
  editor->SetFocus();
  editor->SelectAll();
  PumpWxEvents(50);
  sim.Text(text.utf8_str());
  sim.Char(WXK_RETURN);
  PumpWxEvents(150);
}
