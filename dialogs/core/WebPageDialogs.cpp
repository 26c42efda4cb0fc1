/*
 * Builds the addresses that the data manager and template market browsers open, and decides what
 * each market navigation means. It reads the hosts, port, server choice and signed-in account from
 * globals. The data manager closes in two steps: OnClose marks it as closing and returns the
 * sign-out page, and OnPageDone ends the dialog once that page finishes.
 */
#include "dialogs/core/WebPageDialogs.h"

#include "appbase/AppGlobals.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "xml/ScreenXmlValues.h"

namespace {

const std::wstring kMarketPage = L"/resource/resource_pellora_template_studio.do";
const std::wstring kDevMarketPage = L"/MyPellora/resource/resource_pellora_template_studio.do";
const std::wstring kTemplateLink = L"/resource_pellora_template_studio.do?template_seq=";

// The development server serves the market under a longer path.
std::wstring MarketPath(bool devServer) { return devServer ? kDevMarketPage : kMarketPage; }

}  // namespace

std::wstring DataManagerLoginAddress(const std::wstring& boardHost, bool devServer, const std::wstring& adminId,
                                     const std::wstring& passwordDigest, int projectSeq) {
  const std::wstring query =
      L"admin_id=" + adminId + L"&admin_pw=" + passwordDigest + L"&project_seq=" + std::to_wstring(projectSeq);
  // The development server takes port 8080 and no /XRL prefix; the other server takes no explicit
  // port.
  if (devServer) return L"http://" + boardHost + L":8080/login/loginApp.do?" + query;
  return L"http://" + boardHost + L"/XRL/login/loginApp.do?" + query;
}

std::wstring DataManagerLogoutAddress(const std::wstring& boardHost) {
  return L"http://" + boardHost + L"/XRL/login/logout.do";
}

std::wstring TemplateMarketAddress(const std::wstring& webHost, int webPort, bool devServer, int adminSeq) {
  return L"http://" + webHost + L":" + std::to_wstring(webPort) + MarketPath(devServer) +
         L"?admin_seq=" + std::to_wstring(adminSeq);
}

MarketNavigation DecideMarketNavigation(const std::wstring& address, const std::wstring& webHost, int webPort,
                                        bool devServer) {
  MarketNavigation decision;
  const size_t link = address.find(kTemplateLink);
  // Both market paths end in kTemplateLink, so this search is a quick filter; a link with nothing
  // after the equals sign is not a pick.
  if (link == std::wstring::npos || link + kTemplateLink.size() >= address.size()) return decision;
  const std::wstring page = MarketPath(devServer) + L"?template_seq=";
  const std::wstring origin = L"http://" + webHost;
  std::wstring rest;
  // Two prefixes are tried: the host with the explicit port, and for port 80 also the bare host;
  // the empty entry used for other ports is skipped.
  for (const std::wstring& start : {origin + L":" + std::to_wstring(webPort), webPort == 80 ? origin : std::wstring()}) {
    if (start.empty() || address.compare(0, start.size() + page.size(), start + page) != 0) continue;
    rest = address.substr(start.size() + page.size());
    break;
  }
  // No prefix match, or a match with nothing after it, leaves the navigation unchosen.
  if (rest.empty()) return decision;
  decision.chosen = true;
  decision.templateSeq = ReadXmlInt(rest);
  return decision;
}

std::wstring BoardManagerDlg::GetLoginAddress() const {
  std::wstring id, digest;
  if (g_pDBManager) {
    // Without a DB manager the id and digest stay empty.
    id = AnsiToWide(g_pDBManager->m_loginInfo.id);
    digest = AnsiToWide(g_pDBManager->m_loginInfo.password);
  }
  return DataManagerLoginAddress(g_strBoardHost, g_bDevServer != 0, id, digest, m_nProjectSeq);
}

std::wstring BoardManagerDlg::OnClose() {
  // A second Close while the sign-out page loads sends nothing.
  if (m_bClosing) return {};
  m_bClosing = true;
  return DataManagerLogoutAddress(g_strBoardHost);
}

bool BoardManagerDlg::OnPageDone(const std::wstring& address) const {
  // Before closing, no finished page ends the dialog; after closing, only the sign-out page does.
  return m_bClosing && address.find(L"/XRL/login/logout.do") != std::wstring::npos;
}

std::wstring TemplateViewDlg::GetMarketAddress() const {
  const int adminSeq = g_pDBManager ? g_pDBManager->m_adminInfo.adminSeq : 0;
  return TemplateMarketAddress(g_strWebHost, g_nWebPort, g_bDevServer != 0, adminSeq);
}

bool TemplateViewDlg::OnBeforeNavigate(const std::wstring& address) {
  const MarketNavigation decision = DecideMarketNavigation(address, g_strWebHost, g_nWebPort, g_bDevServer != 0);
  if (decision.chosen) {
    m_nTemplateSeq = decision.templateSeq;
    return true;
  }
  // Any other navigation is recorded as the latest address and counted.
  m_lastAddress = address;
  ++m_nAddressCount;
  return false;
}
