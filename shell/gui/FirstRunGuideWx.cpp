/*
 * Puts the first-run guide's two core dialogs into wx windows: a borderless black backdrop over
 * the first display, and a guide window that holds a web browser. Each window passes its events to
 * its core object and ends its modal loop with wxID_OK when a core handler returns true. The Run
 * functions turn that into IDOK and any other end into IDCANCEL. The backdrop resizes and shows
 * itself only when its one-shot timer fires.
 */
#include "shell/gui/FirstRunGuideWx.h"

#include <functional>

#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include "panes/gui/WebBrowser.h"
#include "shell/core/FirstRunGuide.h"

namespace {

// Esc (the Cancel command) and the window's close end both dialogs through
// their OnCancel; Enter (the OK command) does nothing.
template <typename Core>
void BindGuideKeys(wxDialog& window, Core& core, std::function<void()> before = {}) {
  // OK is bound to a no-op, so Enter cannot end the dialog through wx's default OK handling.
  window.Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
  // before runs first; the modal loop then ends only when the core's OnCancel returns true and the
  // dialog is modal.
  auto leave = [&window, &core, before] {
    if (before) before();
    if (core.OnCancel() && window.IsModal()) window.EndModal(wxID_OK);
  };
  window.Bind(wxEVT_BUTTON, [leave](wxCommandEvent&) { leave(); }, wxID_CANCEL);
  window.Bind(wxEVT_CLOSE_WINDOW, [leave](wxCloseEvent&) { leave(); });
  // Neither dialog has a Cancel button that Esc could press.
  window.Bind(wxEVT_CHAR_HOOK, [leave](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      leave();
    else
      event.Skip();
  });
}

class BackdropWx : public wxDialog {
 public:
  BackdropWx(wxWindow* parent, TransparentDlg& core) : m_core(core), m_timer(this) {
    // 200x150 is only a starting size: the window takes the first display's whole geometry when
    // the timer fires.
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, 150), wxBORDER_NONE);
    SetBackgroundColour(*wxBLACK);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_screen = wxDisplay(0u).GetGeometry();
    m_core.OnInitDialog(m_screen.width, m_screen.height);
    // Without a compositing window manager the backdrop is opaque black.
    if (CanSetTransparent()) SetTransparent(TransparentDlg::kAlpha);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.SetBackground(*wxBLACK_BRUSH);
      dc.Clear();
    });
    Bind(wxEVT_TIMER, &BackdropWx::OnTimer, this);
    // Stopping the timer on leaving keeps a pending tick from resizing and showing the backdrop
    // after a cancel.
    BindGuideKeys(*this, m_core, [this] { m_timer.Stop(); });
    m_timer.StartOnce(TransparentDlg::kTimerPeriodMs);
  }

 private:
  void OnTimer(wxTimerEvent&) {
    m_timer.Stop();
    SetSize(m_screen);
    Show();
    Raise();
    // The core decides on TIMER_SHOW_GUIDE whether the guide is done; true ends the modal loop.
    if (m_core.OnTimer(TransparentDlg::TIMER_SHOW_GUIDE) && IsModal()) EndModal(wxID_OK);
  }

  TransparentDlg& m_core;
  wxTimer m_timer;
  wxRect m_screen;
};

class GuideWx : public wxDialog {
 public:
  GuideWx(wxWindow* parent, InformationDlg& core) : m_core(core) {
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    m_core.OnInitDialog();
    const wxSize size = ConvertDialogToPixels(
        wxSize(InformationDlg::kWidthDialogUnits, InformationDlg::kHeightDialogUnits));
    m_browser = new CWebBrowser();
    m_browser->Create(this, InformationDlg::IDC_BROWSER, wxDefaultPosition, size);
    m_browser->m_onBeforeNavigate = [this](const std::wstring& url) {
      // Each navigation goes to the core first; a true answer ends the dialog.
      if (m_core.OnNavigate(url) && IsModal()) EndModal(wxID_OK);
    };
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_browser, 1, wxEXPAND);
    SetSizer(sizer);
    SetClientSize(size);
    BindGuideKeys(*this, m_core);
    m_browser->Navigate(m_core.GetAddress());
    CentreOnParent();
  }

 private:
  InformationDlg& m_core;
  CWebBrowser* m_browser = nullptr;
};

}  // namespace

int RunTransparentDialog(TransparentDlg& dialog, wxWindow* parent) {
  BackdropWx window(parent, dialog);
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}

int RunInformationDialog(InformationDlg& dialog, wxWindow* parent) {
  GuideWx window(parent, dialog);
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
