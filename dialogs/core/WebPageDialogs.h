// The data manager and template market dialogs without their windows: the
// addresses they open, the market's decision on each navigation, and the
// data manager's way out through the sign-out page.
#pragma once

#include <string>

// The board site's sign-in for one app (values as they are, no encoding).
std::wstring DataManagerLoginAddress(const std::wstring& boardHost, bool devServer, const std::wstring& adminId,
                                     const std::wstring& passwordDigest, int projectSeq);
std::wstring DataManagerLogoutAddress(const std::wstring& boardHost);
std::wstring TemplateMarketAddress(const std::wstring& webHost, int webPort, bool devServer, int adminSeq);

// What the market does with an address it is about to open.
struct MarketNavigation {
  bool chosen = false;  // a template was picked: the dialog ends with OK
  int templateSeq = -1;
};
// Only a template link of the configured market page (host, port ":80" or
// none for 80, path) picks a template; the link must carry text after "=".
MarketNavigation DecideMarketNavigation(const std::wstring& address, const std::wstring& webHost, int webPort,
                                        bool devServer);

// BoardManagerDlg: closing sends the sign-out page and ends when it loaded
// or failed, or when the wait runs out.
class BoardManagerDlg {
 public:
  enum : unsigned { IDD = 339, IDC_BROWSER = 1059 };
  static constexpr int kWidth = 1024, kHeight = 768;
  static constexpr int kLogoutWaitMs = 2000;

  // The address to open first.
  std::wstring GetLoginAddress() const;
  // Close or Esc: the address to send now (empty: already closing).
  std::wstring OnClose();
  // A page loaded or failed: true when the dialog ends now.
  bool OnPageDone(const std::wstring& address) const;
  bool IsClosing() const { return m_bClosing; }

  int m_nProjectSeq = 0;

 private:
  bool m_bClosing = false;
};

// TemplateViewDlg: the market.
class TemplateViewDlg {
 public:
  enum : unsigned { IDD = 354, IDC_BROWSER = 1059, IDC_ADDRESSES = 1107 };

  std::wstring GetMarketAddress() const;
  // Before a navigation: true when the dialog ends with OK (m_nTemplateSeq
  // set); else the address joins the recorded list.
  bool OnBeforeNavigate(const std::wstring& address);

  int m_nTemplateSeq = -1;
  std::wstring m_lastAddress;  // the list box's selected (last) entry
  int m_nAddressCount = 0;
};

// The button and browser placement both dialogs share, for a client size.
struct WebDialogLayout {
  int buttonRight = 88, buttonBottom = 36;  // from the right and bottom edges
  int browserX = 1, browserY = 1;
  int browserWidth(int width) const { return width - 8; }
  int browserHeight(int height) const { return height - 72; }
};
