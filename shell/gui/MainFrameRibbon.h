// The ribbon of the main window as the ribbon builder fills it: one page,
// a panel with a button bar per panel, bitmaps cut from strips 310 and 311.
#pragma once

#include <vector>

#include <wx/image.h>
#include <wx/ribbon/bar.h>

#include "shell/core/AppLook.h"
#include "shell/core/RibbonBuilder.h"

class wxRibbonButtonBar;
class wxRibbonPage;

class MainFrameRibbon : public wxRibbonBar, public pellora::shell::RibbonTarget {
 public:
  explicit MainFrameRibbon(wxWindow* parent);

  bool AddCategory(const std::wstring& name, int smallImagesBitmap, int largeImagesBitmap) override;
  bool AddPanel(const std::wstring& name) override;
  bool AddButton(UINT id, const std::wstring& text, int imageIndex, bool toggle) override;

  void ApplyLook(pellora::shell::LookScheme scheme);
  // The least contrast of a label against a background it is drawn on.
  double LeastLabelContrast() const;
  // After a button's command: a bar (and its panel) that the pointer left
  // while the command's dialog had it keeps drawing the button hovered, as
  // wx gets no leave event then; this tells them.
  void ForgetHoverIfLeft(wxRibbonButtonBar* bar);

  // The labels of the page, panels and buttons in order (tests).
  std::vector<wxString> Labels() const;
  wxRibbonButtonBar* ButtonBarOf(UINT id) const;

 private:
  // Every label colour of the art readable on the backgrounds it is drawn on.
  static void MakeLabelsReadable(wxRibbonArtProvider& art);
  wxRibbonPage* m_page = nullptr;
  wxRibbonButtonBar* m_buttons = nullptr;
  wxImage m_small, m_large;
  std::vector<wxString> m_labels;
  std::vector<std::pair<UINT, wxRibbonButtonBar*>> m_buttonBars;
};
