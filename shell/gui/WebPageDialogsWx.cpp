/*
 * Builds the wx windows for the data manager and the template market. Both are a WebPageWindow: a
 * browser and a Close button inside a client area of the data manager's size. Each window forwards
 * the browser's page events to its core dialog object, and that object decides when the window
 * ends. The board manager signs out before it ends. The market ends with OK once the core accepts
 * an address it is about to navigate to.
 */
#include "shell/gui/WebPageDialogsWx.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/timer.h>
#include <wx/webview.h>

#include "appbase/LangString.h"
#include "dialogs/core/WebPageDialogs.h"
#include "panes/gui/WebBrowser.h"
#include "platform/ui.h"

namespace {

constexpr UINT kCloseTextId = 7328;

// A browser at (1, 1) and the Close button near the bottom right corner.
class WebPageWindow : public wxDialog {
 protected:
  WebPageWindow(wxWindow* parent, int id, const std::wstring& title, unsigned browserId) {
    Create(parent, id, wxString(title), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The market window takes the data manager's size as well.
    SetClientSize(BoardManagerDlg::kWidth, BoardManagerDlg::kHeight);
    const wxSize size = GetClientSize();
    const WebDialogLayout layout;
    m_browser = new CWebBrowser();
    // The browser's size comes from the client size, so it follows whatever SetClientSize actually
    // produced.
    m_browser->Create(this, static_cast<int>(browserId), wxPoint(layout.browserX, layout.browserY),
                      wxSize(layout.browserWidth(size.x), layout.browserHeight(size.y)));
    // The pages carry sign-in data: nothing of them is kept.
    if (wxWebView* view = m_browser->GetWebView()) view->EnableHistory(false);
    // The button is placed from the bottom right corner: with a client 600 wide and a buttonRight
    // of 90, its left edge lands at x 510.
    m_close = new wxButton(this, wxID_CANCEL, wxString(LoadLangString(kCloseTextId)),
                           wxPoint(size.x - layout.buttonRight, size.y - layout.buttonBottom));
    CentreOnParent();
  }

  CWebBrowser* m_browser = nullptr;
  wxButton* m_close = nullptr;
};

class BoardManagerWx : public WebPageWindow {
 public:
  BoardManagerWx(wxWindow* parent, BoardManagerDlg& core)
      : WebPageWindow(parent, BoardManagerDlg::IDD, LoadLangString(7351), BoardManagerDlg::IDC_BROWSER), m_core(core) {
    // Serves both the loaded and the load-failed event, so a page that fails still reaches the
    // core's check.
    auto done = [this](const std::wstring& url) {
      // The sign-in address holds the password digest: no page is kept.
      if (wxWebView* view = m_browser->GetWebView()) view->ClearHistory();
      if (m_core.OnPageDone(url)) End();
    };
    m_browser->m_onLoaded = done;
    m_browser->m_onLoadFailed = done;
    // Enter does not close the data manager.
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
    // Both the Close button and Escape go through Close below, so each of them signs out first.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CANCEL);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE)
        Close();
      else if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER)
        event.Skip();
    });
    // The close event is taken over here, which stops the default destroy from happening, and the
    // sign-out path runs instead.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Close(); });
    // The timer ends the window after a while even when the sign-out page never answers.
    m_wait.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { End(); });
    m_browser->Navigate(m_core.GetLoginAddress());
  }

 private:
  // Signs out of the board site first; the dialog ends when that page is
  // answered, or after a short wait.
  void Close() {
    const std::wstring logout = m_core.OnClose();
    // When the core gives no sign-out address, the window stays open.
    if (logout.empty()) return;
    m_wait.StartOnce(BoardManagerDlg::kLogoutWaitMs);
    m_browser->Navigate(logout);
  }
  // The timer and the page event can both arrive, so the IsModal check keeps a second call from
  // ending the window twice.
  void End() {
    m_wait.Stop();
    if (IsModal()) EndModal(wxID_CANCEL);
  }

  BoardManagerDlg& m_core;
  wxTimer m_wait;
};

class TemplateViewWx : public WebPageWindow {
 public:
  TemplateViewWx(wxWindow* parent, TemplateViewDlg& core)
      : WebPageWindow(parent, TemplateViewDlg::IDD, LoadLangString(3107), TemplateViewDlg::IDC_BROWSER), m_core(core) {
    m_addresses = new wxListBox(this, TemplateViewDlg::IDC_ADDRESSES);
    // Kept hidden; each address the core declines is appended here and selected, so the last one
    // stays the list's selection.
    m_addresses->Hide();
    m_browser->m_onBeforeNavigate = [this](const std::wstring& url) {
      if (m_core.OnBeforeNavigate(url)) {
        // Ended after the browser's own handler has returned.
        CallAfter([this] {
          if (IsModal()) EndModal(wxID_OK);
        });
        return;
      }
      m_addresses->SetSelection(m_addresses->Append(wxString(url)));
    };
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, wxID_OK);
    m_browser->Navigate(m_core.GetMarketAddress());
  }

 private:
  TemplateViewDlg& m_core;
  wxListBox* m_addresses = nullptr;
};

}  // namespace

// The window's own result is ignored: this always reports IDCANCEL.
int RunBoardManagerDialog(BoardManagerDlg& dialog, wxWindow* parent) {
  BoardManagerWx window(parent, dialog);
  window.ShowModal();
  return pellora::ui::IDCANCEL;
}

int RunTemplateViewDialog(TemplateViewDlg& dialog, wxWindow* parent) {
  TemplateViewWx window(parent, dialog);
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
