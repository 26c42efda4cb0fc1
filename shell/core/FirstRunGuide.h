// The first-run guide: after the sign-in of an account without apps, a
// dimmed backdrop over the whole screen (TransparentDlg) shows the guide
// page of the service (InformationDlg); the page's links choose the
// template market, a new app, or nothing. The windows carry out what these
// classes decide.
#pragma once

#include <string>

#include "platform/ui.h"
#include "platform/wintypes.h"

enum : BYTE { GUIDE_CHOICE_TEMPLATE_MARKET = 0, GUIDE_CHOICE_NEW_APP = 1, GUIDE_CHOICE_NONE = 255 };

// The guide page on the web host: "/resource/resource_guide_step1.do",
// below "/MyPellora" on the development servers.
std::wstring MakeGuideAddress(const std::wstring& webHost, int webPort, bool devServer);

// What an address about to be opened in the guide means.
enum class GuideLink { None, TemplateMarket, NewApp, Done };
// The link markers, searched in order with case, count only on the web host.
GuideLink FindGuideLink(const std::wstring& address, const std::wstring& webHost, int webPort);

// The guide page itself (template 371: only the browser 1059).
class InformationDlg : public pellora::ui::ModalDialog {
 public:
  enum : UINT { IDD = 371, IDC_BROWSER = 1059 };
  // The page is 495 x 272 dialog units.
  enum : int { kWidthDialogUnits = 495, kHeightDialogUnits = 272 };

  UINT GetTemplateId() const override { return IDD; }
  // IDOK, or -1 without a window.
  int DoModal();
  // The guide address from the web host in use.
  BOOL OnInitDialog();
  const std::wstring& GetAddress() const { return m_strAddress; }
  // Before each navigation (the first load included): true when the guide
  // ends with OK. The navigation itself is never cancelled.
  bool OnNavigate(const std::wstring& address);
  // Esc or the window's close: the guide ends with OK, choosing nothing,
  // so a page that never loads cannot hold the user. True always.
  bool OnCancel();

  BYTE m_nChoice = GUIDE_CHOICE_NONE;

 private:
  std::wstring m_strAddress;
};

// The dimmed backdrop (template 373) that shows the guide.
class TransparentDlg : public pellora::ui::ModalDialog {
 public:
  enum : UINT { IDD = 373, TIMER_SHOW_GUIDE = 1 };
  enum : int { kTimerPeriodMs = 10, kAlpha = 170 };

  UINT GetTemplateId() const override { return IDD; }
  // IDOK, or -1 without a window.
  int DoModal();
  // The screen's size in pixels, as the window measured it.
  BOOL OnInitDialog(int screenWidth, int screenHeight);
  // Timer 1, once the window stopped it and covers the screen: runs the
  // guide; true when the backdrop ends with OK (the guide's choice copied;
  // a guide that could not be shown at all chooses nothing).
  bool OnTimer(UINT id);
  // Esc or the window's close: ends with OK, choosing nothing. True always.
  bool OnCancel();

  int m_nScreenWidth = 0;
  int m_nScreenHeight = 0;
  BYTE m_nChoice = GUIDE_CHOICE_NONE;
};
