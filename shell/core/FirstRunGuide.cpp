/*
 * Builds the guide page's address, works out what each navigation means, and keeps the choices of
 * the backdrop and the guide. Both dialogs run through the user interface's RunModalDialog. The
 * backdrop's timer opens the guide, and the guide's choice is copied back when it ends with OK.
 */
#include "shell/core/FirstRunGuide.h"

#include "appbase/AppGlobals.h"
#include "appbase/WebHostAddress.h"

namespace {

int RunDialog(pellora::ui::ModalDialog& dialog) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // Without a user interface the result is -1, which OnTimer treats as a guide that could not be
  // shown.
  return ui ? ui->RunModalDialog(dialog) : -1;
}

}  // namespace

std::wstring MakeGuideAddress(const std::wstring& webHost, int webPort, bool devServer) {
  // The development prefix sits between the port and the resource path.
  return L"http://" + webHost + L":" + std::to_wstring(webPort) + (devServer ? L"/MyPellora" : L"") +
         L"/resource/resource_guide_step1.do";
}

GuideLink FindGuideLink(const std::wstring& address, const std::wstring& webHost, int webPort) {
  // Only addresses on the configured host and port count, so a marker found in any other address
  // gives None.
  if (!IsOnWebHost(address, webHost, webPort)) return GuideLink::None;
  // The checks run in order, so an address that holds several markers takes the first one matched.
  if (address.find(L"/resource/template_market_view.do") != std::wstring::npos) return GuideLink::TemplateMarket;
  if (address.find(L"/resource/new_app_start.do") != std::wstring::npos) return GuideLink::NewApp;
  if (address.find(L"/resource/info_done.do") != std::wstring::npos) return GuideLink::Done;
  return GuideLink::None;
}

int InformationDlg::DoModal() { return RunDialog(*this); }

BOOL InformationDlg::OnInitDialog() {
  m_strAddress = MakeGuideAddress(g_strWebHost, g_nWebPort, g_bDevServer == 1);
  return TRUE;
}

bool InformationDlg::OnNavigate(const std::wstring& address) {
  switch (FindGuideLink(address, g_strWebHost, g_nWebPort)) {
    case GuideLink::TemplateMarket: m_nChoice = GUIDE_CHOICE_TEMPLATE_MARKET; return true;
    case GuideLink::NewApp: m_nChoice = GUIDE_CHOICE_NEW_APP; return true;
    // Done ends the guide without touching m_nChoice, which keeps whatever was set before,
    // GUIDE_CHOICE_NONE when the guide was started by OnTimer.
    case GuideLink::Done: return true;
    case GuideLink::None: return false;
  }
  // Reached only for a value outside the enum.
  return false;
}

bool InformationDlg::OnCancel() {
  m_nChoice = GUIDE_CHOICE_NONE;
  return true;
}

int TransparentDlg::DoModal() { return RunDialog(*this); }

BOOL TransparentDlg::OnInitDialog(int screenWidth, int screenHeight) {
  m_nScreenWidth = screenWidth;
  m_nScreenHeight = screenHeight;
  return TRUE;
}

bool TransparentDlg::OnTimer(UINT id) {
  if (id != TIMER_SHOW_GUIDE) return false;
  InformationDlg guide;
  // The reset means a guide that ends through Done or Esc reports no choice.
  guide.m_nChoice = GUIDE_CHOICE_NONE;
  const int result = guide.DoModal();
  // A guide that cannot be shown at all must not leave the screen dimmed.
  if (result == -1) return OnCancel();
  // Any other result leaves the backdrop open.
  if (result != pellora::ui::IDOK) return false;
  m_nChoice = guide.m_nChoice;
  return true;
}

bool TransparentDlg::OnCancel() {
  m_nChoice = GUIDE_CHOICE_NONE;
  return true;
}
