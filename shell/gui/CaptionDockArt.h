// The docking panes' art: captions painted by the designer's own caption
// painter, colours of the chosen look.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

#include "shell/core/AppLook.h"

class CaptionDockArt : public wxAuiDefaultDockArt {
 public:
  CaptionDockArt();
  void ApplyLook(const pellora::shell::LookColors& colors);
  void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                   wxAuiPaneInfo& pane) override;
};
