/*
 * Implements the app panel below the project tree. A list of items that is never drawn has a
 * selected row that picks a screen resolution. The painted band shows the service code and release
 * version of the app selected in the project tree, and the viewer address combines those with the
 * signed-in id. OnPaint stores the viewer icon's rectangle that IsOverIcon tests, so hit tests are
 * meaningful only after a paint.
 */
#include "panes/core/ProjectSubTreeCtrl.h"

#include "platform/text/TextFunctions.h"
#include "panes/core/ProjectWnd.h"
#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "platform/gfx/FittedText.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/ResourceDrawing.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/gfx/StringFormat.h"
#include "server/DBManager.h"

void CProjectSubTreeCtrl::DeleteAllItems() {
  m_items.clear();
  m_nSelected = -1;
}

void CProjectSubTreeCtrl::InsertItem(const std::wstring& text, int data) { m_items.push_back(Item{text, data}); }

// Rows are kRowHeight (20 px) tall from y = 0, so y = 45 selects row 2; a click below the last
// item leaves the selection as it was.
void CProjectSubTreeCtrl::OnLButtonDown(int x, int y) {
  if (y < 0) return;
  const int row = y / kRowHeight;
  if (row < static_cast<int>(m_items.size())) m_nSelected = row;
}

void CProjectSubTreeCtrl::OnSetFocus() {
  if (m_nSelected < 0 && !m_items.empty()) m_nSelected = 0;
}

// The item's data indexes the manager's resolution list. With nothing selected the answer is 0;
// when that list is empty or the index lies outside it, the pane's project resolution is used
// instead.
int CProjectSubTreeCtrl::GetSelectedResolution() {
  if (m_nSelected < 0) return 0;
  const int index = m_items[static_cast<size_t>(m_nSelected)].data;
  CDBManager* db = CDBManager::GetInstance();
  if (db && !db->m_uiResolutions.empty() && index >= 0 && index < static_cast<int>(db->m_uiResolutions.size()))
    return db->m_uiResolutions[static_cast<size_t>(index)];
  return m_pane.GetSelectedProjectResolution();
}

// With no app above the selection, both outputs stay untouched. The code is the app's server seq
// in decimal. The version stays unset when no version node is selected or its index lies outside
// the cached versions.
void CProjectSubTreeCtrl::GetSelectedServiceCodeAndVersion(std::wstring* code, std::wstring* version) {
  CProjectTreeCtrl& tree = m_pane.GetTree();
  ProjectTreeItemData* app = tree.GetSelectedNodeOfType(nullptr, NODE_APP);
  if (!app) return;
  if (code) *code = std::to_wstring(app->nServerSeq);
  ProjectTreeItemData* versionNode = tree.GetSelectedNodeOfType(nullptr, NODE_VERSION);
  CDBManager* db = CDBManager::GetInstance();
  if (version && versionNode && db && versionNode->index >= 0 &&
      versionNode->index < static_cast<int>(db->m_versions.size()))
    *version = AnsiToWide(db->m_versions[static_cast<size_t>(versionNode->index)].version);
}

void CProjectSubTreeCtrl::OnPaint(pellora::gfx::Graphics* graphics, int width, int height) {
  using namespace pellora::gfx;
  if (!graphics) return;
  // The height is split into thirds: the band, the code line and the version line. A height of 60
  // gives the band 0..20, the code at y = 22 and the version at y = 42.
  const int third = height / 3;
  graphics->FillRectangle(SolidBrush(Color(static_cast<std::uint32_t>(kBandColor))), Rect{0, 0, width, third});
  StringFormat oneLine;
  oneLine.SetWrap(false);
  // The texts end inside the panel (before the icon) in every language.
  if (g_fontVerdana15Bold)
    DrawFittedString(*graphics, LoadLangString(7090), *g_fontVerdana15Bold, SolidBrush(Color(0xFFFFFFFF)),
                     Rect{10, 2, width - 10 - 22, third}, oneLine);
  // The icon sits 20 px from the right edge, and its 20 x 20 rectangle is kept for IsOverIcon
  // before any early return below.
  DrawPng(graphics, "PNG", kViewerIcon, width - 20, 2);
  m_rcIcon = TreeRect{width - 20, 0, width, 20};
  std::wstring code, version;
  GetSelectedServiceCodeAndVersion(&code, &version);
  // Without the regular font the two lines are skipped, though the band and icon are already
  // drawn.
  if (!g_fontVerdana15) return;
  const SolidBrush black(Color(0xFF000000));
  // "└My App Service Code : %s" and "└My App Release Version : %s" in the
  // words of the app's own property rows.
  if (!code.empty())
    DrawFittedString(*graphics, L"\u2514" + LoadLangString(7025) + L" : " + code, *g_fontVerdana15, black,
                     Rect{20, third + 2, width - 20 - 2, third}, oneLine);
  if (!version.empty())
    DrawFittedString(*graphics, L"\u2514" + LoadLangString(7032) + L" : " + version, *g_fontVerdana15, black,
                     Rect{20, 2 * third + 2, width - 20 - 2, third}, oneLine);
}

std::wstring ViewerPageAddress(const std::wstring& webHost, int webPort, const std::wstring& id,
                               const std::wstring& code, const std::wstring& version) {
  // Each value is narrowed to ANSI, URL-encoded and widened back; host and port go in unencoded.
  auto encoded = [](const std::wstring& value) { return AnsiToWide(UrlEncode(WideToAnsi(value))); };
  return L"http://" + webHost + L":" + std::to_wstring(webPort) + L"/resource/resource_qr_view.do?id=" + encoded(id) +
         L"&code=" + encoded(code) + L"&ver=" + encoded(version);
}

std::wstring CProjectSubTreeCtrl::GetViewerAddress(const std::wstring& webHost, int webPort) {
  CDBManager* db = CDBManager::GetInstance();
  std::wstring code, version;
  GetSelectedServiceCodeAndVersion(&code, &version);
  // Without a manager the id is empty, but the address is still built.
  return ViewerPageAddress(webHost, webPort, db ? AnsiToWide(db->m_loginInfo.id) : std::wstring(), code, version);
}
