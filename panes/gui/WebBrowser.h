// The embedded web browser of the designer's web-page dialogs: a wxWebView
// (WebKitGTK) in a panel of its own. It tells its owner the address before
// every navigation (the first load included; it never stops one), and when
// a page loaded or failed. Without a web engine it stays empty and logs,
// and its owner goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/panel.h>

class WebViewData;
class wxWebView;
class wxWebViewEvent;

// The view keeps nothing of its pages on disk (WebViewData).
class CWebBrowser : public wxPanel {
 public:
  CWebBrowser();
  ~CWebBrowser() override;
  // False when the panel cannot be made; a missing web engine still gives
  // the (empty) panel.
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);

  // Starts loading the address; nothing without a web engine.
  void Navigate(const std::wstring& url);

  // Null without a web engine.
  wxWebView* GetWebView() const { return m_pView; }

  std::function<void(const std::wstring& url)> m_onBeforeNavigate;
  std::function<void(const std::wstring& url)> m_onLoaded;
  std::function<void(const std::wstring& url)> m_onLoadFailed;

 private:
  void OnNavigating(wxWebViewEvent& event);
  void OnLoaded(wxWebViewEvent& event);
  void OnError(wxWebViewEvent& event);

  wxWebView* m_pView = nullptr;
  std::unique_ptr<WebViewData> m_data;
};
