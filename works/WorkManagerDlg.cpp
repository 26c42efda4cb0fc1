#include "works/WorkManagerDlg.h"

#include <algorithm>

#include "platform/gfx/FittedText.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/ResourceImage.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/gfx/StringFormat.h"

#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "server/DBErrorCode.h"
#include "server/DBManager.h"
#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "server/DBManagerProgress.h"
#include "server/ProjectJobs.h"
#include "server/ProjectTreeLookups.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/ShowScriptDlg.h"
#include "works/WorkSetDlg.h"
#include "works/WorkSource.h"

using pellora::gfx::Point;
using pellora::gfx::Rect;
using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::SolidBrush;
using pellora::gfx::StringAlignment;
using pellora::gfx::StringFormat;

namespace {
constexpr Color kSelected{255, 51, 153, 255};
constexpr Color kUnselected{255, 240, 240, 240};
constexpr Color kHeader{255, 21, 66, 177};
constexpr Color kBoxFace{255, 204, 220, 238};
constexpr Color kBoxShadow{255, 127, 127, 127};
constexpr Color kBlack{255, 0, 0, 0};
constexpr Color kMagenta{255, 255, 0, 255};

StringFormat Aligned(StringAlignment horizontal) {
  StringFormat format;
  format.SetAlignment(horizontal);
  format.SetLineAlignment(StringAlignment::Center);
  format.SetWrap(false);
  return format;
}
}  // namespace

int WorkList::AddString(const std::wstring& name, int workIndex) {
  m_items.push_back({name, workIndex});
  return GetCount() - 1;
}

void WorkList::SetCurSel(int index) {
  if (index >= -1 && index < GetCount()) m_nCurSel = index;
}

std::wstring WorkList::GetText(int index) const {
  return index >= 0 && index < GetCount() ? m_items[index].name : std::wstring();
}

void WorkList::SetText(int index, const std::wstring& name) {
  if (index >= 0 && index < GetCount()) m_items[index].name = name;
}

int WorkList::GetItemData(int index) const { return index >= 0 && index < GetCount() ? m_items[index].workIndex : -1; }

Rect WorkList::DeleteRect(const Rect& item) const {
  const int right = item.x + item.width;
  return {right - m_deleteButton.right - m_deleteButton.width, item.y + m_deleteButton.top, m_deleteButton.width,
          m_deleteButton.height};
}

Rect WorkList::EditRect(const Rect& item) const {
  const int right = item.x + item.width;
  return {right - m_editButton.right - m_editButton.width, item.y + m_editButton.top, m_editButton.width,
          m_editButton.height};
}

int WorkList::HitTest(const Rect& item, Point p) const {
  auto inside = [&](const Rect& r) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; };
  if (inside(DeleteRect(item))) return HIT_DELETE;
  if (inside(EditRect(item))) return HIT_EDIT;
  return HIT_NONE;
}

WorkManagerDlg::WorkManagerDlg() : CoreDialog(IDD), m_wndTree(m_memoryTree, *this) {}

WorkManagerDlg::~WorkManagerDlg() = default;

void WorkManagerDlg::CreateTemplateControls() {
  using K = ControlKind;
  using pellora::ui::IDCANCEL;
  using pellora::ui::IDOK;
  DialogControls& c = m_controls;
  c = DialogControls();
  const int W = kClientWidth, H = kClientHeight;
  c.Add(IDC_SELECT_LABEL, K::Label, {10, 14, 110, 20});
  c.Add(IDC_PROJECT, K::DropList, {120, 10, 210, 26});
  c.Add(IDOK, K::Button, {W - 330, 4, 100, 38});
  c.Add(IDC_EDIT_SCRIPT, K::Button, {W - 220, 4, 100, 38});
  c.Add(IDCANCEL, K::Button, {W - 110, 4, 100, 38});
  for (int id : {int(IDC_PROJECT_SEQ), int(IDC_VERSION_SEQ), int(IDC_UI_SEQ)}) c.Add(id, K::Edit, {0, 0, 60, 20}).shown = false;
  // The tree and the list are the window's own controls; these give their places.
  c.Add(IDC_TREE, K::Placeholder, TreeRect()).shown = false;
  c.Add(IDC_WORKLIST, K::Placeholder, ListRect()).shown = false;
  m_windowRect = {(m_screenWidth - W) / 2, (m_screenHeight - H) / 2, W, H};
}

void WorkManagerDlg::OnInitDialog() {
  CreateTemplateControls();
  m_controls.SetWindowText(LoadLangString(7280));
  m_controls.SetWindowText(IDC_SELECT_LABEL, LoadLangString(7282));
  m_controls.SetWindowText(pellora::ui::IDOK, LoadLangString(7327));
  m_controls.SetWindowText(pellora::ui::IDCANCEL, LoadLangString(7328));
  m_controls.SetWindowText(IDC_EDIT_SCRIPT, LoadLangString(7581));
  FillProjectCombo();
  OfferNewWork();
}

void WorkManagerDlg::OfferNewWork() {
  m_controls.EnableWindow(pellora::ui::IDOK, m_nProjectSeq != -1 && m_nVersionSeq != -1 && m_nUiSeq != -1);
}

void WorkManagerDlg::FillProjectCombo() {
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  db->ClearTempLists();
  m_controls.ResetContent(IDC_PROJECT);
  for (const DBProjectInfo& app : db->m_projects) m_controls.AddString(IDC_PROJECT, AnsiToWide(app.name));
  if (m_nProjectIndex < 0 || m_nProjectIndex >= m_controls.GetCount(IDC_PROJECT)) return;
  m_controls.SetCurSel(IDC_PROJECT, m_nProjectIndex);
  LoadScreenTree();
}

void WorkManagerDlg::OnProjectSelChange() {
  const int chosen = m_controls.GetCurSel(IDC_PROJECT);
  if (chosen == m_nProjectIndex) return;
  m_nProjectIndex = chosen;
  // The version, the screen and the component belonged to the app left:
  // nothing is worked on until a screen of this app is chosen.
  m_nVersionSeq = m_nUiSeq = -1;
  m_strScreenXml.clear();
  m_strScreenName.clear();
  m_strComponentId.clear();
  m_bComponentMode = false;
  m_controls.SetWindowText(IDC_VERSION_SEQ, L"");
  m_controls.SetWindowText(IDC_UI_SEQ, L"");
  if (CDBManager* db = CDBManager::GetInstance()) db->ClearTempLists();
  LoadScreenTree();
  OfferNewWork();
}

void WorkManagerDlg::LoadScreenTree() {
  m_wndTree.DeleteAllItems();
  m_hDeployedVersionItem = m_hPresetVersionItem = nullptr;
  m_workList.ResetContent();
  CDBManager* db = CDBManager::GetInstance();
  if (!db || m_nProjectIndex < 0 || m_nProjectIndex >= static_cast<int>(db->m_projects.size())) return;
  const DBProjectInfo app = db->m_projects[static_cast<size_t>(m_nProjectIndex)];
  HTREEITEM appItem =
      m_wndTree.InsertItem(nullptr, AnsiToWide(app.name), CProjectWorkTreeCtrl::IMG_APP, NODE_APP, 0, app.projectSeq, 0);
  m_nProjectSeq = app.projectSeq;
  m_nResolution = app.basicResolution;
  m_controls.SetWindowText(IDC_PROJECT_SEQ, std::to_wstring(m_nProjectSeq));
  if (db->m_tempVersions.empty() && !RunProjectJob(DBREQ_PROJECT_VERSION_TEMP_LIST, {m_nProjectIndex, -1}))
    PLOG(1, "[%s:%d] 프로젝트 버전 목록 조회 실패\n");
  for (size_t i = 0; i < db->m_tempVersions.size(); ++i) {
    const DBProjectVersionInfo& version = db->m_tempVersions[i];
    if (version.projectSeq != app.projectSeq) continue;
    const bool deployed = version.isDeploy == "Y";
    HTREEITEM item = m_wndTree.InsertItem(appItem, AnsiToWide(version.version),
                                          deployed ? CProjectWorkTreeCtrl::IMG_DEPLOYED : CProjectWorkTreeCtrl::IMG_VERSION,
                                          NODE_VERSION, static_cast<int>(i), version.versionSeq, 1);
    if (deployed) m_hDeployedVersionItem = item;
    if (version.versionSeq == m_nVersionSeq) m_hPresetVersionItem = item;
  }
  CTreeCtrl& tree = m_wndTree.Tree();
  if (appItem) tree.Expand(appItem);
  if (HTREEITEM open = m_bComponentMode ? m_hPresetVersionItem : m_hDeployedVersionItem) {
    tree.SelectItem(open);
    m_wndTree.OpenItem();
  }
  LoadProjectTables();
}

void WorkManagerDlg::LoadProjectTables() {
  CDBManager* db = CDBManager::GetInstance();
  if (!db || m_nProjectSeq == -1) return;
  db->GetTableList(m_nProjectSeq);
  // Read by row: each call may rewrite the rows.
  for (size_t i = 0; i < db->m_tables.size(); ++i) db->GetBoardColumnList(db->m_tables[i].boardSeq);
}

void WorkManagerDlg::OnRefreshWorks(int reload, int selectLast) {
  CTreeCtrl& tree = m_wndTree.Tree();
  HTREEITEM item = tree.GetSelectedItem();
  const ProjectTreeItemData* node = GetNodeData(tree, item);
  if (!node) return;
  m_controls.SetWindowText(IDC_VERSION_SEQ, L"");
  m_controls.SetWindowText(IDC_UI_SEQ, L"");
  m_nVersionSeq = m_nUiSeq = -1;
  m_strScreenName.clear();
  if (node->IsScreen()) {
    m_nUiSeq = node->nServerSeq;
    m_strScreenName = tree.GetItemText(item);
    m_controls.SetWindowText(IDC_UI_SEQ, std::to_wstring(m_nUiSeq));
    for (HTREEITEM up = tree.GetParentItem(item); up; up = tree.GetParentItem(up))
      if (const ProjectTreeItemData* data = GetNodeData(tree, up); data && data->nodeType == NODE_VERSION) {
        m_nVersionSeq = data->nServerSeq;
        m_controls.SetWindowText(IDC_VERSION_SEQ, std::to_wstring(m_nVersionSeq));
        break;
      }
  }
  FillWorkList(reload);
  if (selectLast == 1) m_workList.SetCurSel(m_workList.GetCount() - 1);
  OfferNewWork();
}

void WorkManagerDlg::OnOpenComponentWork() {
  if (!m_bComponentMode || !m_hPresetVersionItem) return;
  CTreeCtrl& tree = m_wndTree.Tree();
  HTREEITEM screen = FindTreeItemBySeq(&tree, NODE_SCREEN, m_nUiSeq, m_hPresetVersionItem);
  if (!screen) return;
  const int uiSeq = m_nUiSeq;
  tree.SelectItem(screen);
  m_wndTree.m_pLastSelected = GetNodeData(tree, screen);
  OnRefreshWorks(0, 0);
  m_bComponentMode = false;
  if (m_nUiSeq != uiSeq) return;
  for (int i = 0; i < m_workList.GetCount(); ++i)
    if (const WorkRecord* w = GetItemWork(i); w && IsComponentWork(*w) && w->componentId == m_strComponentId) {
      m_workList.SetCurSel(i);
      return EditWork(i);
    }
  WorkSetDlg editor;
  editor.SetContext(m_strScreenXml, m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution);
  editor.SetPresetSource(m_strComponentId);
  if (editor.DoModal() == pellora::ui::IDOK) PostMessage(WM_WORKS_REFRESH, 1, 1);
}

void WorkManagerDlg::OnClose() {
  m_wndTree.DeleteAllItems();
  EndDialog(pellora::ui::IDCANCEL);
}

void WorkManagerDlg::OnDestroy() {
  m_wndTree.DeleteAllItems();
  m_wndTree.SetTree(m_memoryTree);
}

void WorkManagerDlg::OnCommand(int id, int code) {
  if (id == IDC_PROJECT && code == CBN_SELCHANGE) OnProjectSelChange();
  else if (id == pellora::ui::IDOK && code == BN_CLICKED) OnNewWork();
  else if (id == pellora::ui::IDCANCEL && code == BN_CLICKED) OnClose();
  else if (id == IDC_EDIT_SCRIPT && code == BN_CLICKED) OnEditScript();
}

void WorkManagerDlg::DeliverPostedMessages() {
  while (!m_posted.empty()) {
    const Posted message = m_posted.front();
    m_posted.erase(m_posted.begin());
    const int w = static_cast<int>(message.wParam), l = static_cast<int>(message.lParam);
    switch (message.message) {
      case WM_WORKS_REFRESH: OnRefreshWorks(w, l); break;
      case WM_WORKLIST_CLICK: OnWorkListClick(w, l); break;
      case WM_WORKLIST_HOVER: OnWorkListHover(w, l); break;
      case WM_WORKS_OPEN_COMPONENT: OnOpenComponentWork(); break;
      default: break;
    }
  }
}

void WorkManagerDlg::SetScreen(int projectSeq, int versionSeq, int uiSeq, int resolution,
                               const std::wstring& screenName) {
  m_nProjectSeq = projectSeq;
  m_nVersionSeq = versionSeq;
  m_nUiSeq = uiSeq;
  m_nResolution = resolution;
  m_strScreenName = screenName;
}

void WorkManagerDlg::FillWorkList(int reload) {
  m_workList.ResetContent();
  if (m_nProjectSeq == -1 || m_nVersionSeq == -1 || m_nUiSeq == -1) return;
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  if (reload == 0) {
    m_strScreenXml = LoadScreenXml(m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution);
    RecordWorks::ParseStoredWorks(m_strScreenXml, db, m_nProjectSeq, m_nVersionSeq, m_nUiSeq);
  }
  for (size_t i = 0; i < WorksOf(*db).size(); ++i) {
    const WorkRecord& w = WorksOf(*db)[i];
    if (w.seq != -1 && w.projectSeq == m_nProjectSeq && w.versionSeq == m_nVersionSeq && w.uiSeq == m_nUiSeq)
      m_workList.AddString(w.name, static_cast<int>(i));
  }
}

const WorkRecord* WorkManagerDlg::GetItemWork(int index) const {
  CDBManager* db = CDBManager::GetInstance();
  const int at = m_workList.GetItemData(index);
  if (!db || at < 0 || at >= static_cast<int>(WorksOf(*db).size())) return nullptr;
  return &WorksOf(*db)[static_cast<size_t>(at)];
}

std::wstring WorkManagerDlg::GetScreenEventText(int event) {
  static const UINT kIds[] = {7292, 7293, 7294, 7295, 7561, 7301};
  return event >= 0 && event < 6 ? LoadLangString(kIds[event]) : L"";
}

std::wstring WorkManagerDlg::GetComponentEventText(int uiType, int event) {
  auto pick = [event](std::initializer_list<UINT> ids) {
    return event >= 0 && event < static_cast<int>(ids.size()) ? LoadLangString(ids.begin()[event]) : L"";
  };
  switch (uiType) {
    case 0: case 1: case 2: case 9: return LoadLangString(7346);
    case 27: return pick({7294, 7295});
    case 31: return LoadLangString(7347);
    case 32: return LoadLangString(7348);
    case 33: return LoadLangString(7306);
    case 35: return pick({7578, 7579, 7580});
    default: return L"";
  }
}

WorkManagerDlg::Summary WorkManagerDlg::DrawWorkSummary(int index) const {
  Summary s;
  s.number = std::to_wstring(index + 1) + L".";
  s.nameOffset = s.number.size() == 2 ? 27 : 35;
  const WorkRecord* w = GetItemWork(index);
  s.name = w ? w->name : m_workList.GetText(index);
  if (!w) return s;
  const bool screenEvent = IsScreenEventWork(*w) || IsCalledWork(*w);
  if (screenEvent && !m_strScreenName.empty()) {
    s.source = m_strScreenName;
    s.event = GetScreenEventText(w->eventNumber);
  } else {
    s.source = w->componentId;
    s.event = GetComponentEventText(w->uiType, w->eventNumber);
  }
  if (!w->useIf) s.condition = LoadLangString(7350);
  for (int k = 0; k < 2; ++k) {
    if (w->trueCount > k) s.trueActions[k] = GetActionTypeText(w->trueActions[k].uiActionType);
    if (w->falseCount > k) s.falseActions[k] = GetActionTypeText(w->falseActions[k].uiActionType);
  }
  return s;
}

void WorkManagerDlg::OnWorkListClick(int item, int code) {
  if (!GetItemWork(item)) return;
  if (code == WorkList::HIT_DELETE) DeleteWork(item);
  else if (code == WorkList::HIT_EDIT) EditWork(item);
}

void WorkManagerDlg::OnWorkListHover(int item, int code) {
  if (code == WorkList::HIT_DELETE && !m_bDeleteHovered) {
    m_bDeleteHovered = true;
    m_bEditHovered = false;
  } else if (code == WorkList::HIT_EDIT && !m_bEditHovered) {
    m_bEditHovered = true;
    m_bDeleteHovered = false;
  } else if (code == WorkList::HIT_NONE && (m_bDeleteHovered || m_bEditHovered)) {
    m_bDeleteHovered = m_bEditHovered = false;
  } else {
    return;
  }
  m_nHoveredItem = code == WorkList::HIT_NONE ? -1 : item;
}

bool WorkManagerDlg::DeleteWork(int item) {
  using namespace pellora::ui;
  const WorkRecord* found = GetItemWork(item);
  CDBManager* db = CDBManager::GetInstance();
  if (!found || !db) return false;
  if (ShowDialogMessage(LoadLangString(8104), found->name, MB_DELETING_QUESTION) != IDOK) return false;
  const WorkRecord work = *found;
  // Fetched before anything changes: a failed load must not cost the work.
  ScreenWorksSave save{m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution, {}, {}};
  if (!BeginScreenWorksSave(*db, save)) return false;
  if (save.xml.empty()) {
    db->m_nLastError = DB_NOT_EXIST;
    db->ShowErrorMessage();
    return false;
  }
  RecordWorks(*db).DeleteWork(work);
  if (!FinishScreenWorksSave(*db, save)) {
    // Told; the work comes back into the table.
    const size_t at = static_cast<size_t>(m_workList.GetItemData(item));
    if (at < WorksOf(*db).size()) WorksOf(*db)[at].seq = work.seq;
    return false;
  }
  PostMessage(WM_WORKS_REFRESH, 1, 0);
  return true;
}

void WorkManagerDlg::EditWork(int item) {
  const WorkRecord* w = GetItemWork(item);
  if (!w) return;
  const int seq = w->seq;
  WorkSetDlg editor;
  editor.SetWorkSeq(seq);
  editor.SetContext(m_strScreenXml, m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution);
  editor.DoModal();
  // The edit may have renamed the work: the items show the records again.
  for (int i = 0; i < m_workList.GetCount(); ++i)
    if (const WorkRecord* w = GetItemWork(i)) m_workList.SetText(i, w->name);
  SelectWorkBySeq(seq);
}

void WorkManagerDlg::SelectWorkBySeq(int seq) {
  if (seq == -1) return m_workList.SetCurSel(m_workList.GetCount() - 1);
  for (int i = 0; i < m_workList.GetCount(); ++i)
    if (const WorkRecord* w = GetItemWork(i); w && w->seq == seq) return m_workList.SetCurSel(i);
}

void WorkManagerDlg::OnNewWork() {
  if (m_nProjectSeq == -1 || m_nVersionSeq == -1 || m_nUiSeq == -1) return;
  WorkSetDlg editor;
  editor.SetContext(m_strScreenXml, m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution);
  if (editor.DoModal() == pellora::ui::IDOK) PostMessage(WM_WORKS_REFRESH, 1, 1);
}

void WorkManagerDlg::OnEditScript() {
  if (m_nProjectSeq == -1) return;
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  const std::wstring xml = LoadScreenXml(m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution);
  if (xml.empty()) return;
  const std::wstring system = RecordWorks::ExtractSystemScript(xml);
  const std::wstring user = RecordWorks::ExtractUserScript(xml);
  ShowScriptDlg viewer;
  viewer.m_strSystemScript = system;
  viewer.m_strUserScript = user;
  if (viewer.DoModal() != pellora::ui::IDOK || viewer.GetUserScript() == user) return;
  std::wstring replaced = RecordWorks::ReplaceUserScript(xml, system, viewer.GetUserScript());
  if (replaced.empty()) return;
  if (RecordWorks(*db).UpdateVersionAndSaveXML(replaced, m_nProjectSeq, m_nVersionSeq, m_nUiSeq, m_nResolution) != 1)
    pellora::ui::AfxMessageBox(LoadLangString(8044));
}

void WorkManagerDlg::DrawBox(Graphics& graphics, const Rect& box, const std::wstring& text) const {
  graphics.FillRectangle(SolidBrush(kHeader), {box.x - 1, box.y - 1, box.width + 2, box.height + 2});
  graphics.FillRectangle(SolidBrush(kBoxFace), box);
  graphics.DrawString(text, m_textFont, SolidBrush(kBlack), box, Aligned(StringAlignment::Center));
  const int bottom = box.y + box.height;
  graphics.DrawLine(pellora::gfx::Pen(kBoxShadow), {box.x + 1, bottom + 1}, {box.x + box.width, bottom + 1});
}

void WorkManagerDlg::DrawLabel(Graphics& graphics, int x, int top, int bottom, const std::wstring& text,
                              int right) const {
  // A label ends before the box that follows it.
  if (right > x) {
    pellora::gfx::DrawFittedString(graphics, text, m_textFont, SolidBrush(kBlack), {x, top, right - x, bottom - top},
                                   Aligned(StringAlignment::Near));
    return;
  }
  graphics.DrawString(text, m_textFont, SolidBrush(kBlack), {x, top, 400, bottom - top}, Aligned(StringAlignment::Near));
}

void WorkManagerDlg::OnDrawItem(Graphics& graphics, int index, const Rect& rect, bool selected) const {
  if (index < 0 || index >= m_workList.GetCount()) return;
  const int L = rect.x, T = rect.y, R = rect.x + rect.width;
  graphics.FillRectangle(SolidBrush(selected ? kSelected : kUnselected), rect);
  if (!selected)
    graphics.DrawRectangle(pellora::gfx::Pen(Color{255, 255, 255, 255}), {rect.x, rect.y, rect.width - 1, rect.height - 1});

  const Summary s = DrawWorkSummary(index);
  const StringFormat near = Aligned(StringAlignment::Near);
  graphics.DrawString(s.number, m_headerFont, SolidBrush(kHeader), {L + 10, T + 10, 40, 20}, near);
  graphics.DrawString(s.name, m_headerFont, SolidBrush(kHeader), {L + s.nameOffset, T + 10, R - L - 200, 20},
                      near);
  if (GetItemWork(index)) {
    DrawBox(graphics, {L + 30, T + 32, 120, 21}, s.source);
    DrawLabel(graphics, L + 155, T + 32, T + 53, LoadLangString(7331));
    DrawBox(graphics, {L + 205, T + 32, 120, 21}, s.event);
    DrawLabel(graphics, L + 330, T + 32, T + 53, LoadLangString(7332));
    DrawBox(graphics, {L + 30, T + 65, 270, 21}, s.condition);
    DrawLabel(graphics, L + 305, T + 65, T + 86, LoadLangString(7333), L + 432);
    DrawBox(graphics, {L + 435, T + 65, 120, 21}, s.trueActions[0]);
    DrawLabel(graphics, L + 558, T + 65, T + 86, L",");
    DrawBox(graphics, {L + 570, T + 65, 120, 21}, s.trueActions[1]);
    DrawLabel(graphics, L + 695, T + 65, T + 86, LoadLangString(7335));
    graphics.DrawString(LoadLangString(7334), m_textFont, SolidBrush(kBlack), {L + 310, T + 95, 101, 20},
                        Aligned(StringAlignment::Far));
    DrawBox(graphics, {L + 435, T + 94, 120, 21}, s.falseActions[0]);
    DrawLabel(graphics, L + 558, T + 94, T + 115, L",");
    DrawBox(graphics, {L + 570, T + 94, 120, 21}, s.falseActions[1]);
  }

  // The two buttons, each its frame of the strip with its caption.
  const pellora::gfx::Image* strip = pellora::gfx::GetColorKeyedResourceImage("BITMAP", kButtonBitmap, kMagenta);
  const bool hoveredHere = m_nHoveredItem == index;
  struct Button {
    Rect at;
    int frame;
    UINT caption;
  };
  const Button buttons[] = {
      {m_workList.DeleteRect(rect), (hoveredHere && m_bDeleteHovered) ? 3 : 2, 7345},
      {m_workList.EditRect(rect), (hoveredHere && m_bEditHovered) ? 1 : 0, 7344},
  };
  for (const Button& b : buttons) {
    if (strip) graphics.DrawImage(*strip, b.at, {86 * b.frame, 0, 86, 23});
    graphics.DrawString(LoadLangString(b.caption), m_textFont, SolidBrush(kBlack), b.at, Aligned(StringAlignment::Center));
  }
}
