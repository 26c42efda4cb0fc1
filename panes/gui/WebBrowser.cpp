/*
 * Wraps a wxWebView in a panel and passes its navigating, loaded and error events, as wide-string
 * addresses, to the owner's optional callbacks. A missing backend or a view that cannot be made
 * leaves m_pView null, which Navigate checks.
 */
#include "panes/gui/WebBrowser.h"

#include <wx/sizer.h>
#include <wx/webview.h>

#include "appbase/AppGlobals.h"
#include "panes/gui/WebViewData.h"
#include "platform/codepage.h"
#include "platform/log.h"

CWebBrowser::CWebBrowser() = default;

CWebBrowser::~CWebBrowser() = default;

bool CWebBrowser::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) {
  if (!wxPanel::Create(parent, id, position, size)) return false;
  // Still true: the panel exists, only empty; false comes only from the panel's own creation.
  if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) {
    PLOG(1, "[%s:%d] no web engine: the page cannot be shown\n");
    return true;
  }
  m_pView = wxWebView::New(this, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, size);
  if (!m_pView) {
    PLOG(1, "[%s:%d] the web view could not be made: the page cannot be shown\n");
    return true;
  }
  // Made right after the view and before any Navigate, so the caches are off before the first page
  // loads.
  m_data = std::make_unique<WebViewData>(m_pView);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_pView, 1, wxEXPAND);
  SetSizer(sizer);
  // The handlers only report; none vetoes, so every navigation goes ahead.
  m_pView->Bind(wxEVT_WEBVIEW_NAVIGATING, &CWebBrowser::OnNavigating, this);
  m_pView->Bind(wxEVT_WEBVIEW_LOADED, &CWebBrowser::OnLoaded, this);
  m_pView->Bind(wxEVT_WEBVIEW_ERROR, &CWebBrowser::OnError, this);
  return true;
}

void CWebBrowser::Navigate(const std::wstring& url) {
  if (m_pView) m_pView->LoadURL(wxString(url));
}

void CWebBrowser::OnNavigating(wxWebViewEvent& event) {
  // The owner may end its dialog from here; the view itself goes on.
  if (m_onBeforeNavigate) m_onBeforeNavigate(event.GetURL().ToStdWstring());
}

void CWebBrowser::OnLoaded(wxWebViewEvent& event) {
  if (m_onLoaded) m_onLoaded(event.GetURL().ToStdWstring());
}

void CWebBrowser::OnError(wxWebViewEvent& event) {
  // Page addresses may carry a password digest (the data manager's sign-in).
  const std::string url = pellora::MaskAddressSecrets(pellora::codepage::WideToUtf8(event.GetURL().ToStdWstring()));
  PLOG(1, "[%s:%d] the page %s could not be loaded\n", url.c_str());
  // The callback gets the full address; only the logged one is masked.
  if (m_onLoadFailed) m_onLoadFailed(event.GetURL().ToStdWstring());
}
