/*
 * Edits one work of a screen: it builds its controls from a pixel template, fills the source list
 * and reads the screen's components and local variables from the screen XML. It loads global
 * variables through a DB request. The chosen source decides the event list and whether the two
 * event-parameter controls show, and each condition row pairs a kind combo with a value combo.
 * OnInitDialog fixes the order: the lists and rows must all exist before LoadWork copies a stored
 * work into them, and LoadWork records the stored source and event so that ReadSourceAndEvent can
 * keep them when the user leaves them unchanged.
 */
#include "works/WorkSetDlg.h"

#include <algorithm>

#include "appbase/DisplayTexts.h"
#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "works/DBActionDefinition.h"
#include "works/RecordWorks.h"
#include "works/ScreenComponents.h"
#include "works/WorkSource.h"
#include "xml/Parser.h"
#include "xml/ScreenXmlValues.h"
#include "xml/XmlDocument.h"
#include "xml/XmlStructure.h"

using pellora::gfx::Rect;

namespace {

// Label captions get a trailing colon. The TRUE and FALSE labels call LoadLangString directly and
// so get none.
std::wstring Caption(UINT id) { return LoadLangString(id) + L":"; }

// Inclusive range check, so it holds only while every DB action type lies between the insert and
// delete constants.
bool IsDbAction(int type) { return type >= WORK_ACTION_DB_INSERT && type <= WORK_ACTION_DB_DELETE; }

// A seq of -1 never counts, so such records are skipped by every scan of the works table here,
// along with works of other projects, versions or screens.
bool IsLiveWorkOf(const WorkRecord& w, int projectSeq, int versionSeq, int uiSeq) {
  return w.seq != -1 && w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq;
}

}  // namespace

WorkSetDlg::WorkSetDlg() : CoreDialog(IDD) {}

// Must run before OnInitDialog: the source list, the variable lists and the stored-work lookup all
// read these values.
void WorkSetDlg::SetContext(const std::wstring& screenXml, int projectSeq, int versionSeq, int uiSeq,
                            int resolution) {
  m_strScreenXml = screenXml;
  m_nProjectSeq = projectSeq;
  m_nVersionSeq = versionSeq;
  m_nUiSeq = uiSeq;
  m_nResolution = resolution;
}

// Values below the minimum are raised to it: a pitch of 20 becomes 26, and a pitch of 30 stays 30.
void WorkSetDlg::SetRowGeometry(int pitch, int shift) {
  m_nRowPitch = pitch < kRowPitch ? kRowPitch : pitch;
  m_nRowShift = shift < kRowShift ? kRowShift : shift;
}

// Exact, case-sensitive linear search. An unknown tag gives -1, which no later switch case or
// property range matches, so such a component lands only in the hidden component list.
int WorkSetDlg::XmlTagToComponentType(const std::wstring& tag) {
  static const std::pair<const wchar_t*, int> kTags[] = {
      {L"BUTTON", 0},         {L"TOGGLEBUTTON", 1},   {L"IMAGEBUTTON", 2},    {L"GALLERYBUTTON", 3},
      {L"CAMERABUTTON", 4},   {L"QRCODEBUTTON", 5},   {L"CONTACTBUTTON", 6},  {L"LOCKBUTTON", 7},
      {L"HOMEBUTTON", 8},     {L"BADGEBUTTON", 9},    {L"LABEL", 10},         {L"TWINKLELABEL", 14},
      {L"BADGELABEL", 16},    {L"IMAGE", 17},         {L"ROUNDEDIMAGE", 19},  {L"TEXTBOX", 20},
      {L"WEBPAGE", 26},       {L"LIST", 27},          {L"AUDIO", 28},         {L"VIDEO", 30},
      {L"SELECTBOX", 31},     {L"RADIOGROUP", 32},    {L"CHECKBOX", 33},      {L"CHECKGROUP", 34},
      {L"POPUP", 35},         {L"SMSBUTTON", 41},     {L"CALLBUTTON", 42},    {L"MAILBUTTON", 43},
      {L"WIFIBUTTON", 44},    {L"BLUETOOTHBUTTON", 45},
  };
  for (const auto& [name, type] : kTags)
    if (tag == name) return type;
  return -1;
}

std::wstring WorkSetDlg::GetScreenEventName(int event) { return ScreenEventName(event); }

void WorkSetDlg::CreateTemplateControls() {
  using K = ControlKind;
  DialogControls& c = m_controls;
  // Starting from an empty set keeps a second call from adding every control twice.
  c = DialogControls();
  // Below the first condition row, distances grow with the host's row
  // pitch, so taller rows keep clear of the captions and buttons under them.
  const int rowsTop = DialogToPixels(0, 135, 0, 0).y;
  // Pixels above the first condition row stay put, and pixels below it stretch by pitch/26. For
  // example, with rowsTop 200, y 300 and pitch 39, the result is 200 + 100*39/26 = 350 (integer
  // division).
  auto below = [&](int y) { return y <= rowsTop ? y : rowsTop + (y - rowsTop) * m_nRowPitch / kRowPitch; };
  // Returns the new control's state, so a caller can set its text limit, visibility or text in the
  // same statement.
  auto add = [&](int id, K kind, int x, int y, int w, int h) -> ControlState& {
    Rect r = DialogToPixels(x, y, w, h);
    r.y = below(r.y);
    return c.Add(id, kind, r);
  };
  add(IDC_NAME_LABEL, K::Label, 7, 7, 63, 14);
  add(IDC_NAME, K::Edit, 81, 7, 529, 14).textLimit = 255;
  add(IDC_DESCRIPTION_LABEL, K::Label, 7, 23, 63, 14);
  add(IDC_DESCRIPTION, K::MultiEdit, 81, 23, 529, 35).textLimit = 255;
  add(IDC_SOURCE_LABEL, K::Label, 7, 64, 63, 14);
  add(IDC_SOURCE, K::DropList, 81, 64, 130, 89);
  // Hidden: it only holds every component ID with its type as item data.
  add(IDC_COMPONENTS, K::DropDown, 217, 64, 113, 30).shown = false;
  add(IDC_EVENT_LABEL, K::Label, 7, 96, 63, 14);
  add(IDC_EVENT, K::DropList, 81, 96, 130, 92);
  // The captions start hidden; OnSourceSelChange shows them for the source types that take event
  // values.
  add(IDC_PARAM1_CAPTION, K::Label, 217, 83, 127, 12).shown = false;
  add(IDC_PARAM1_KIND, K::DropList, 217, 96, 53, 92);
  add(IDC_PARAM1, K::DropList, 272, 96, 100, 92);
  add(IDC_PARAM2_CAPTION, K::Label, 377, 83, 127, 12).shown = false;
  add(IDC_PARAM2_KIND, K::DropList, 377, 96, 53, 92);
  add(IDC_PARAM2, K::DropList, 432, 96, 100, 92);
  add(IDC_CONDITION_LABEL, K::Label, 7, 118, 36, 14);
  add(IDC_ADD_CONDITION, K::Button, 26, 135, 14, 13).text = L"+";
  add(IDC_ACTION_LABEL, K::Label, 7, 177, 31, 14);
  add(IDC_TRUE_LABEL, K::Label, 7, 198, 17, 8);
  add(IDC_ADD_TRUE, K::Button, 26, 196, 14, 12).text = L"+";
  add(IDC_FALSE_LABEL, K::Label, 7, 287, 17, 8);
  add(IDC_ADD_FALSE, K::Button, 26, 285, 14, 12).text = L"+";
  add(pellora::ui::IDOK, K::Button, 509, 369, 50, 14);
  add(pellora::ui::IDCANCEL, K::Button, 560, 369, 50, 14);
  // The client height passes through the same stretch, so the dialog grows exactly as much as the
  // rows below rowsTop do. The window is then centred on the screen.
  Rect client = DialogToPixels(0, 0, 617, 390);
  client.height = below(client.height);
  m_windowRect = {(m_screenWidth - client.width) / 2, (m_screenHeight - client.height) / 2, client.width,
                  client.height};
}

BOOL WorkSetDlg::OnInitDialog() {
  CreateTemplateControls();
  DialogControls& c = m_controls;
  // The dialog is in edit mode only when SetWorkSeq gave a seq before the dialog opened.
  const bool edit = m_nWorkSeq != -1;
  m_controls.SetWindowText(LoadLangString(edit ? 7299 : 7300));
  c.SetWindowText(IDC_NAME_LABEL, Caption(7336));
  c.SetWindowText(IDC_DESCRIPTION_LABEL, Caption(7337));
  c.SetWindowText(IDC_SOURCE_LABEL, Caption(7338));
  c.SetWindowText(IDC_EVENT_LABEL, Caption(7339));
  c.SetWindowText(IDC_CONDITION_LABEL, Caption(7340));
  c.SetWindowText(IDC_ACTION_LABEL, Caption(7341));
  c.SetWindowText(IDC_TRUE_LABEL, LoadLangString(7342));
  c.SetWindowText(IDC_FALSE_LABEL, LoadLangString(7343));
  c.SetWindowText(pellora::ui::IDOK, LoadLangString(edit ? 7329 : 7330));
  c.SetWindowText(pellora::ui::IDCANCEL, LoadLangString(7328));

  // FillSourceCombo selects an entry first, so OnSourceSelChange can build that entry's event
  // list.
  FillSourceCombo();
  OnSourceSelChange();
  // The entry index is the operand kind: WORK_OPERAND_VALUE is selected by index, and later code
  // passes the selection to FillByKind as the kind. The four strings must therefore stay in kind
  // order.
  for (int kindId : {int(IDC_PARAM1_KIND), int(IDC_PARAM2_KIND)}) {
    for (UINT id : {7311u, 7312u, 7313u, 7088u}) c.AddString(kindId, LoadLangString(id));
    c.SetCurSel(kindId, WORK_OPERAND_VALUE);
  }
  // With the value kind selected, the parameter lists start empty, ready for a typed value.
  c.ResetContent(IDC_PARAM1);
  c.ResetContent(IDC_PARAM2);

  // Both variable lists must be filled before the rows are made, because CreateConditionRows fills
  // its value combos from them.
  GetVariableList();
  GetLocalVariableList();
  CreateConditionRows();
  CreateActionRows(IDC_ADD_TRUE, kTrueBase);
  CreateActionRows(IDC_ADD_FALSE, kFalseBase);
  // Runs last because it selects entries in lists and rows that all the calls above create.
  LoadWork();
  SetTimer(kTimerFit, 10);
  return TRUE;
}

void WorkSetDlg::OnCommand(int id, int code) {
  using namespace pellora::ui;
  if (id == IDC_SOURCE && code == CBN_SELCHANGE) return OnSourceSelChange();
  if ((id == IDC_PARAM1_KIND || id == IDC_PARAM2_KIND) && code == CBN_SELCHANGE) return OnParamKindSelChange(id);
  // OnOK decides for itself whether the dialog ends, so its result is ignored here.
  if (id == static_cast<int>(IDOK)) {
    OnOK();
    return;
  }
  if (id == static_cast<int>(IDCANCEL)) return EndDialog(IDCANCEL);
  if (id == IDC_ADD_CONDITION) return OnAddConditionRow();
  if (id == IDC_ADD_TRUE) return OnAddTrueRow();
  if (id == IDC_ADD_FALSE) return OnAddFalseRow();
  // Row IDs are base + 10*row + column, so the last digit is the column. For example, 20713 is
  // condition row 1, column 3. Condition rows use columns 0 to 5 and action rows 0 to 6; the bases
  // are 100 apart, so the ranges never overlap.
  const int column = id % 10;
  if (id >= kConditionBase && id < kConditionBase + 10 * kConditionRows && column <= 5) {
    // Column 0 is the row's checkbox, and the other columns are combos.
    if (column == 0 && code == BN_CLICKED) return OnConditionCheckClicked(id);
    if (code == CBN_SELCHANGE) return OnConditionComboSelChange(id);
    return;
  }
  const bool trueRow = id >= kTrueBase && id < kTrueBase + 10 * kActionRows;
  const bool falseRow = id >= kFalseBase && id < kFalseBase + 10 * kActionRows;
  if ((trueRow || falseRow) && column <= 6) {
    // In action rows, columns 0 and 6 are handled as button clicks and the other columns as combo
    // changes.
    if ((column == 0 || column == 6) && code == BN_CLICKED) return OnActionButtonClicked(id);
    if (code == CBN_SELCHANGE) return OnActionComboSelChange(id);
  }
}

// Only removes the rows added at run time; the template controls are left to the base dialog.
void WorkSetDlg::OnDestroy() {
  for (int r = 0; r < kConditionRows; ++r)
    for (int col = 0; col < 6; ++col) m_controls.Remove(ConditionId(r, col));
  for (int r = 0; r < kActionRows; ++r)
    for (int col = 0; col < 7; ++col) {
      m_controls.Remove(TrueId(r, col));
      m_controls.Remove(FalseId(r, col));
    }
}

// ---- Source, events and event values ----

void WorkSetDlg::FillSourceCombo() {
  // Entry 0 is always the screen itself. An optional DB-results entry follows, then every
  // event-capable component. The item data of each entry is WORK_SOURCE_SCREEN,
  // WORK_SOURCE_DB_RESULT or the component type.
  DialogControls& c = m_controls;
  c.ResetContent(IDC_SOURCE);
  c.ResetContent(IDC_COMPONENTS);
  m_componentProperties.clear();
  CDBManager* db = CDBManager::GetInstance();
  std::wstring screenName;
  // The screen name stays empty when there is no DB manager or no temporary UI entry matches this
  // project, version and screen.
  if (db) {
    for (const DBUIInfo& ui : db->m_tempUis)
      if (ui.projectSeq == m_nProjectSeq && ui.versionSeq == m_nVersionSeq && ui.uiSeq == m_nUiSeq) {
        screenName = AnsiToWide(ui.name);
        break;
      }
  }
  c.AddString(IDC_SOURCE, screenName, WORK_SOURCE_SCREEN);
  bool hasDbAction = false;
  if (db) {
    for (const WorkRecord& w : WorksOf(*db)) {
      if (!IsLiveWorkOf(w, m_nProjectSeq, m_nVersionSeq, m_nUiSeq)) continue;
      // One DB action in either branch of any live work of this screen is enough to offer DB
      // results as a source.
      for (int k = 0; k < WorkRecord::kMaxActions; ++k)
        if (IsDbAction(w.trueActions[k].uiActionType) || IsDbAction(w.falseActions[k].uiActionType)) hasDbAction = true;
    }
  }
  if (hasDbAction) c.AddString(IDC_SOURCE, LoadLangString(7378), WORK_SOURCE_DB_RESULT);
  ReadScreenComponents();
  // A preset source is matched by its exact text; otherwise the screen entry is selected.
  if (!m_strPresetSource.empty()) c.SetCurSel(IDC_SOURCE, c.FindStringExact(IDC_SOURCE, m_strPresetSource));
  else c.SetCurSel(IDC_SOURCE, 0);
}

void WorkSetDlg::ReadScreenComponents() {
  // Every component goes into the hidden list and gets its property names. Only the types in the
  // switch below become sources.
  ForEachScreenComponent(m_strScreenXml, [&](const std::wstring& tag, const std::wstring& id) {
    const int type = XmlTagToComponentType(tag);
    m_controls.AddString(IDC_COMPONENTS, id, type);
    switch (type) {
      // By the tag table, these are BUTTON, TOGGLEBUTTON, IMAGEBUTTON, BADGEBUTTON, LIST,
      // SELECTBOX, RADIOGROUP, CHECKBOX and POPUP, the same types OnSourceSelChange gives events.
      case 0: case 1: case 2: case 9: case 27: case 31: case 32: case 33: case 35:
        m_controls.AddString(IDC_SOURCE, id, type);
        break;
      default: break;
    }
    AddComponentProperties(id, type);
  });
}

void WorkSetDlg::AddComponentProperties(const std::wstring& id, int type) {
  // The ranges are inclusive, and one type can match several lines. For example, CHECKBOX (33)
  // gets .text, .enable and .check, while RADIOGROUP (32) gets only .enable and .checkId.
  auto in = [type](std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [low, high] : ranges)
      if (type >= low && type <= high) return true;
    return false;
  };
  if (in({{0, 1}, {3, 10}, {14, 14}, {20, 20}, {31, 31}, {33, 33}, {41, 45}})) m_componentProperties.push_back(id + L".text");
  if (in({{0, 9}, {20, 20}, {27, 27}, {31, 33}, {41, 45}})) m_componentProperties.push_back(id + L".enable");
  if (in({{17, 17}, {19, 19}, {26, 26}})) m_componentProperties.push_back(id + L".url");
  if (in({{1, 1}, {33, 33}})) m_componentProperties.push_back(id + L".check");
  if (type == 32) m_componentProperties.push_back(id + L".checkId");
  if (type == 35) {
    m_componentProperties.push_back(id + L".title");
    m_componentProperties.push_back(id + L".message");
  }
}

// Rebuilds the event list and the visibility of the parameter controls for the selected source.
void WorkSetDlg::OnSourceSelChange() {
  DialogControls& c = m_controls;
  c.ResetContent(IDC_EVENT);
  const int source = c.GetCurSel(IDC_SOURCE);
  // With no source selected, the event list stays empty and the parameter controls keep their
  // current visibility.
  if (source < 0) return;
  for (int id : {int(IDC_PARAM1_KIND), int(IDC_PARAM1), int(IDC_PARAM2_KIND), int(IDC_PARAM2), int(IDC_PARAM1_CAPTION),
                 int(IDC_PARAM2_CAPTION)})
    c.ShowWindow(id, false);
  UINT caption1 = 0, caption2 = 0;
  if (source == 0) {
    // The six screen events are in order, so an event's index is the number ReadSourceAndEvent
    // passes to GetScreenEventName.
    for (UINT id : {7292u, 7293u, 7294u, 7295u, 7561u, 7301u}) c.AddString(IDC_EVENT, LoadLangString(id));
  } else {
    switch (c.GetItemData(IDC_SOURCE, source)) {
      case 0: case 1: case 2: case 9: c.AddString(IDC_EVENT, LoadLangString(7296)); break;
      case 27:
        c.AddString(IDC_EVENT, LoadLangString(7294));
        c.AddString(IDC_EVENT, LoadLangString(7295));
        break;
      // Only select boxes, radio groups and DB results set captions, and only a set caption shows
      // the value controls below.
      case 31: c.AddString(IDC_EVENT, LoadLangString(7304)); caption1 = 7381; caption2 = 7382; break;
      case 32: c.AddString(IDC_EVENT, LoadLangString(7305)); caption1 = 7381; caption2 = 7382; break;
      case 33: c.AddString(IDC_EVENT, LoadLangString(7306)); break;
      case 35:
        for (UINT id : {7578u, 7579u, 7580u}) c.AddString(IDC_EVENT, LoadLangString(id));
        break;
      case WORK_SOURCE_DB_RESULT: FillDbResultEvents(); caption1 = 7379; caption2 = 7380; break;
      default: break;
    }
  }
  if (caption1) {
    c.SetWindowText(IDC_PARAM1_CAPTION, LoadLangString(caption1));
    c.SetWindowText(IDC_PARAM2_CAPTION, LoadLangString(caption2));
    for (int id : {int(IDC_PARAM1_CAPTION), int(IDC_PARAM2_CAPTION), int(IDC_PARAM1_KIND), int(IDC_PARAM1),
                   int(IDC_PARAM2_KIND), int(IDC_PARAM2)})
      c.ShowWindow(id, true);
  }
  // The first event is the default; an empty list keeps no selection.
  if (c.GetCount(IDC_EVENT) > 0) c.SetCurSel(IDC_EVENT, 0);
}

// Adds one event per DB action of the screen's live works, with the action name as text and its
// number as item data. Actions whose head cannot be read are skipped, and two works may give the
// same number twice.
void WorkSetDlg::FillDbResultEvents() {
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  for (const WorkRecord& w : WorksOf(*db)) {
    if (!IsLiveWorkOf(w, m_nProjectSeq, m_nVersionSeq, m_nUiSeq)) continue;
    for (int k = 0; k < WorkRecord::kMaxActions; ++k)
      for (const WorkAction* a : {&w.trueActions[k], &w.falseActions[k]}) {
        if (!IsDbAction(a->uiActionType)) continue;
        DBActionHeadFields head;
        if (ReadDBActionHead(a->params[0].value, &head))
          m_controls.AddString(IDC_EVENT, head.actionName, ReadXmlInt(head.number));
      }
  }
}

void WorkSetDlg::FillByKind(int id, int kind) {
  // The operand kind picks among global variables, local variables and component properties, in
  // this order.
  FillOperandList(m_controls, id, kind, {&m_globalVariables, &m_localVariables, &m_componentProperties}, true);
}

void WorkSetDlg::OnParamKindSelChange(int kindId) {
  FillByKind(kindId == IDC_PARAM1_KIND ? IDC_PARAM1 : IDC_PARAM2, m_controls.GetCurSel(kindId));
}

// Fills only the fields the source type uses, and a control with no selection leaves its field as
// it was.
void WorkSetDlg::ReadEventParams(int sourceType, WorkRecord& work) const {
  const DialogControls& c = m_controls;
  auto selected = [&](int id, std::wstring& out) {
    const int sel = c.GetCurSel(id);
    if (sel >= 0) out = c.GetLBText(id, sel);
  };
  auto kind = [&](int id, int& out) {
    const int sel = c.GetCurSel(id);
    if (sel >= 0) out = sel;
  };
  switch (sourceType) {
    case 31:
    case 32:
      selected(IDC_PARAM1, work.eventParam1);
      kind(IDC_PARAM1_KIND, work.eventParam1Type);
      selected(IDC_PARAM2, work.eventParam2);
      kind(IDC_PARAM2_KIND, work.eventParam2Type);
      break;
    case 33:
      selected(IDC_PARAM1, work.eventParam1);
      kind(IDC_PARAM1_KIND, work.eventParam1Type);
      break;
    case WORK_SOURCE_DB_RESULT:
      kind(IDC_PARAM1_KIND, work.eventParam1Type);
      // For a DB result a typed value is not read: the parameter keeps its prior text, and
      // LoadWork leaves the list empty for that kind in the same way.
      if (work.eventParam1Type != WORK_OPERAND_VALUE) selected(IDC_PARAM1, work.eventParam1);
      kind(IDC_PARAM2_KIND, work.eventParam2Type);
      if (work.eventParam2Type != WORK_OPERAND_VALUE) selected(IDC_PARAM2, work.eventParam2);
      break;
    default: break;
  }
}

void WorkSetDlg::GetVariableList() {
  m_globalVariables.clear();
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_GLOBAL_VARIABLES_LOAD;
  job.InitParams();
  job.AddParamInt(m_nProjectSeq);
  // Blocks until the request ends. On failure only a log line is written, and the list is still
  // filled from whatever the manager holds.
  job.DoModal();
  if (job.m_nResult == 0) PLOG(1, "[%s:%d] Global Variable를 조회 실패\n");
  if (CDBManager* db = CDBManager::GetInstance())
    for (const DBGlobalVariableInfo& v : db->m_globalVariables) m_globalVariables.push_back(AnsiToWide(v.name));
}

void WorkSetDlg::GetLocalVariableList() {
  m_localVariables.clear();
  // The variables the screen declares, each name as the XML holds it: the
  // script names a variable by that text, so it must not keep the
  // references the screen writes its names with.
  XmlElementSpan span;
  // A screen without a LOCAL_VARIABLE element leaves the list empty.
  if (!FindXmlElement(m_strScreenXml, L"LOCAL_VARIABLE", &span)) return;
  CXmlDocument section;
  // Only that element's text is parsed, as a document of its own.
  section.SetDocumentText(m_strScreenXml.substr(span.start, span.end - span.start));
  if (!section.FindElement(nullptr)) return;
  // Each child element counts once, and children without a NAME attribute are skipped.
  while (section.FindChildElement(nullptr) && section.EnterElement()) {
    const std::wstring name = section.GetAttribute(L"NAME");
    if (!name.empty()) m_localVariables.push_back(name);
    section.LeaveElement();
  }
}

// ---- Condition rows ----

void WorkSetDlg::CreateConditionRows() {
  // Rows hang off the condition plus button: their left edge is its right edge, and row r sits r
  // pitches below its top. With a top of 200 and a pitch of 26, the rows are at 200, 226 and 252.
  const Rect plus = m_controls.GetRect(IDC_ADD_CONDITION);
  const int L = plus.x + plus.width;
  for (int r = 0; r < kConditionRows; ++r) {
    const int top = plus.y + m_nRowPitch * r;
    m_controls.Add(ConditionId(r, 0), ControlKind::CheckBox, {L + 5, top, 55, 21}).text = LoadLangString(7265);
    const int xs[] = {L + 62, L + 164, L + 321, L + 428, L + 530};
    const int ws[] = {100, 150, 100, 100, 150};
    for (int col = 1; col <= 5; ++col) {
      // Columns 2 and 5 take typed values, so they are editable with the same 255-character limit
      // as the name; the rest are pick-only lists.
      const ControlKind kind = (col == 2 || col == 5) ? ControlKind::DropDown : ControlKind::DropList;
      ControlState& s = m_controls.Add(ConditionId(r, col), kind, {xs[col - 1], top, ws[col - 1], kComboList});
      if (kind == ControlKind::DropDown) s.textLimit = 255;
    }
    // Columns 1 and 4 are kind combos. They start at the component kind, and their value combos
    // are filled to match.
    for (int col : {1, 4}) {
      for (UINT id = 7311; id <= 7314; ++id) m_controls.AddString(ConditionId(r, col), LoadLangString(id));
      m_controls.SetCurSel(ConditionId(r, col), WORK_OPERAND_COMPONENT);
      FillByKind(ConditionId(r, col + 1), WORK_OPERAND_COMPONENT);
    }
    // The selection index is stored as the condition's type. The six operators and the last entry
    // must keep this order, and WORK_OP_EQUAL is the default index.
    for (const wchar_t* op : {L"<", L"<=", L">", L">=", L"==", L"!="}) m_controls.AddString(ConditionId(r, 3), op);
    m_controls.AddString(ConditionId(r, 3), LoadLangString(7298));
    m_controls.SetCurSel(ConditionId(r, 3), WORK_OP_EQUAL);
  }
}

void WorkSetDlg::OnConditionComboSelChange(int id) {
  const int column = id % 10;
  // Only a kind column refills its neighbour at id + 1; a change in any other column needs no
  // reaction.
  if (column != 1 && column != 4) return;
  FillByKind(id + 1, m_controls.GetCurSel(id));
}

void WorkSetDlg::EnableRow(int firstId, int lastColumn, bool enable) {
  // Column 0 is left alone, so a disabled row's checkbox can still be clicked to enable it again.
  for (int col = 1; col <= lastColumn; ++col) m_controls.EnableWindow(firstId + col, enable);
}

void WorkSetDlg::ShowRow(int firstId, int lastColumn, bool show) {
  for (int col = 0; col <= lastColumn; ++col) m_controls.ShowWindow(firstId + col, show);
}

void WorkSetDlg::OnConditionCheckClicked(int id) {
  const int first = id - id % 10;
  // Row 0 is never disabled here, whatever its checkbox says.
  if (first == ConditionId(0, 0)) return;
  EnableRow(first, 5, m_controls.GetCheck(first));
}

std::wstring WorkSetDlg::ReadKindValue(int kindId, int valueId) const {
  const DialogControls& c = m_controls;
  if (c.GetCurSel(kindId) == WORK_OPERAND_VALUE) {
    std::wstring typed = c.GetWindowText(valueId);
    // A typed value is stored escaped; SetOperandControl unescapes it when the row is loaded.
    return XmlEscape(typed);
  }
  return c.GetLBText(valueId, c.GetCurSel(valueId));
}

void WorkSetDlg::ReadConditionRows(WorkRecord& work) const {
  int count = 0;
  for (int r = 0; r < kConditionRows; ++r) {
    const int first = ConditionId(r, 0);
    if (!m_controls.GetCheck(first)) continue;
    // Checked rows are packed to the front. With rows 0 and 2 checked, they fill conditions[0] and
    // conditions[1] and ifCount becomes 2.
    WorkCondition& cond = work.conditions[count++];
    cond.useStatement = 1;
    cond.type = m_controls.GetCurSel(first + 3);
    cond.firstOperandType = m_controls.GetCurSel(first + 1);
    cond.firstOperand = ReadKindValue(first + 1, first + 2);
    cond.secondOperandType = m_controls.GetCurSel(first + 4);
    cond.secondOperand = ReadKindValue(first + 4, first + 5);
  }
  // With no row checked, useIf and ifCount keep the values the work already had.
  if (count > 0) {
    work.useIf = 1;
    work.ifCount = count;
  }
}

void WorkSetDlg::SetOperandControl(int kind, const std::wstring& text, int controlId) {
  if (kind == WORK_OPERAND_VALUE) {
    // Clears the list, so the text shows as a typed value rather than a list entry.
    m_controls.ResetContent(controlId);
    std::wstring shown = text;
    m_controls.SetWindowText(controlId, XmlUnescape(shown));
    return;
  }
  const int index = m_controls.FindStringExact(controlId, text);
  // A name missing from the list leaves the selection that FillByKind made.
  if (index >= 0) m_controls.SetCurSel(controlId, index);
}

void WorkSetDlg::LoadConditionRows(const WorkRecord& work) {
  for (int i = 0; i < kConditionRows; ++i) {
    const WorkCondition& cond = work.conditions[i];
    const int first = ConditionId(i, 0);
    // Stored condition i fills row i, matching the packing in ReadConditionRows. Unused rows after
    // row 0 are disabled, and row 0 never is.
    if (cond.useStatement) {
      EnableRow(first, 5, true);
      m_controls.SetCheck(first, true);
      m_controls.SetCurSel(first + 1, cond.firstOperandType);
      // The value list must be refilled for the stored kind before the stored text can be found in
      // it.
      FillByKind(first + 2, cond.firstOperandType);
      SetOperandControl(cond.firstOperandType, cond.firstOperand, first + 2);
      m_controls.SetCurSel(first + 3, cond.type);
      m_controls.SetCurSel(first + 4, cond.secondOperandType);
      FillByKind(first + 5, cond.secondOperandType);
      SetOperandControl(cond.secondOperandType, cond.secondOperand, first + 5);
    } else if (i != 0) {
      EnableRow(first, 5, false);
    }
  }
}

void WorkSetDlg::LoadWork() {
  DialogControls& c = m_controls;
  const WorkRecord* work = nullptr;
  if (m_nWorkSeq == -1) {
    // A new work starts with only the first row of each list enabled.
    for (int r = 1; r < kConditionRows; ++r) EnableRow(ConditionId(r, 0), 5, false);
    for (int r = 1; r < kActionRows; ++r) {
      EnableRow(TrueId(r, 0), 6, false);
      EnableRow(FalseId(r, 0), 6, false);
    }
  } else {
    m_controls.SetWindowText(LoadLangString(7299));
    c.SetWindowText(pellora::ui::IDOK, LoadLangString(7329));
    if (CDBManager* db = CDBManager::GetInstance())
      for (const WorkRecord& w : WorksOf(*db))
        if (IsLiveWorkOf(w, m_nProjectSeq, m_nVersionSeq, m_nUiSeq) && w.seq == m_nWorkSeq) {
          work = &w;
          break;
        }
  }
  if (work) {
    // A copy: the table may move while the rows are filled.
    const WorkRecord w = *work;
    c.SetWindowText(IDC_NAME, w.name);
    c.SetWindowText(IDC_DESCRIPTION, w.description);
    // The order matters: select the source, rebuild its events, then select the stored event in
    // them.
    SelectStoredSource(w);
    OnSourceSelChange();
    SelectStoredEvent(w);
    const int sel = c.GetCurSel(IDC_SOURCE);
    // Entry 0, or no selection, counts as the screen.
    const std::intptr_t type = sel > 0 ? c.GetItemData(IDC_SOURCE, sel) : WORK_SOURCE_SCREEN;
    auto loadParam = [&](int kindId, int valueId, int kind, const std::wstring& value, bool emptyForNone) {
      // Shows the controls even for a checkbox source, whose captions OnSourceSelChange keeps
      // hidden.
      c.ShowWindow(kindId, true);
      c.ShowWindow(valueId, true);
      c.SetCurSel(kindId, kind);
      if (emptyForNone && kind == WORK_OPERAND_VALUE) {
        c.ResetContent(valueId);
        return;
      }
      FillByKind(valueId, kind);
      const int index = c.FindStringExact(valueId, value);
      if (index >= 0) c.SetCurSel(valueId, index);
    };
    if (type == 31 || type == 32) {
      loadParam(IDC_PARAM1_KIND, IDC_PARAM1, w.eventParam1Type, w.eventParam1, false);
      loadParam(IDC_PARAM2_KIND, IDC_PARAM2, w.eventParam2Type, w.eventParam2, false);
    } else if (type == 33) {
      loadParam(IDC_PARAM1_KIND, IDC_PARAM1, w.eventParam1Type, w.eventParam1, false);
    } else if (type == WORK_SOURCE_DB_RESULT) {
      loadParam(IDC_PARAM1_KIND, IDC_PARAM1, w.eventParam1Type, w.eventParam1, true);
      loadParam(IDC_PARAM2_KIND, IDC_PARAM2, w.eventParam2Type, w.eventParam2, true);
    }
    LoadConditionRows(w);
    LoadActionRows(w);
    // ReadSourceAndEvent compares the current selections with these values on OK.
    m_stored = w;
    m_nStoredSource = c.GetCurSel(IDC_SOURCE);
    m_nStoredEvent = c.GetCurSel(IDC_EVENT);
    // Clamped to at least one row and at most the row count: an ifCount of 0 gives 1, and 7 gives
    // 3.
    m_nVisibleConditions = std::max(1, std::min(w.ifCount, int(kConditionRows)));
    m_nVisibleTrue = std::max(1, std::min(w.trueCount, int(kActionRows)));
    m_nVisibleFalse = std::max(1, std::min(w.falseCount, int(kActionRows)));
  }
  // Unchecked rows after the first are hidden entirely, so each list shows its checked rows and
  // always its first.
  for (int r = 1; r < kConditionRows; ++r)
    if (!c.GetCheck(ConditionId(r, 0))) ShowRow(ConditionId(r, 0), 5, false);
  for (int r = 1; r < kActionRows; ++r) {
    if (!c.GetCheck(TrueId(r, 0))) ShowRow(TrueId(r, 0), 6, false);
    if (!c.GetCheck(FalseId(r, 0))) ShowRow(FalseId(r, 0), 6, false);
  }
  // Runs after all visibility is settled, so the saved layout matches the visible rows.
  SaveLayout();
}

std::wstring WorkSetDlg::NotOnScreenText(const std::wstring& stored) { return FormatLangString(8146, {stored}); }

void WorkSetDlg::SelectStoredSource(const WorkRecord& w) {
  DialogControls& c = m_controls;
  // The screen is entry 0, the DB results are known by their kind (their
  // text follows the language), a component by its ID.
  int source = w.uiType == WORK_SOURCE_SCREEN ? 0 : -1;
  // Stops at the first match. The DB entry is found by its item data, and a component by its text,
  // never matching the DB entry.
  for (int i = 1; source < 0 && i < c.GetCount(IDC_SOURCE); ++i) {
    const std::intptr_t data = c.GetItemData(IDC_SOURCE, i);
    if (w.uiType == WORK_SOURCE_DB_RESULT ? data == WORK_SOURCE_DB_RESULT
                                          : data != WORK_SOURCE_DB_RESULT && c.GetLBText(IDC_SOURCE, i) == w.componentId)
      source = i;
  }
  // A stored component that is no longer on the screen gets a new entry, with its text made by
  // NotOnScreenText and the stored uiType as item data.
  if (source < 0) source = c.AddString(IDC_SOURCE, NotOnScreenText(w.componentId), w.uiType);
  c.SetCurSel(IDC_SOURCE, source);
}

void WorkSetDlg::SelectStoredEvent(const WorkRecord& w) {
  DialogControls& c = m_controls;
  const int source = c.GetCurSel(IDC_SOURCE);
  if (source > 0 && c.GetItemData(IDC_SOURCE, source) == WORK_SOURCE_DB_RESULT) {
    // A DB result is its action's number; an action no work holds any more
    // is shown by that number.
    for (int i = 0; i < c.GetCount(IDC_EVENT); ++i)
      if (c.GetItemData(IDC_EVENT, i) == w.eventNumber) return c.SetCurSel(IDC_EVENT, i);
    // The new entry holds the number as item data, so saving unchanged gives back the same number.
    c.SetCurSel(IDC_EVENT, c.AddString(IDC_EVENT, NotOnScreenText(std::to_wstring(w.eventNumber)), w.eventNumber));
    return;
  }
  // For any other source the stored number is used directly as the event index.
  c.SetCurSel(IDC_EVENT, w.eventNumber);
}

void WorkSetDlg::ReadSourceAndEvent(int source, int event, WorkRecord& work) const {
  const DialogControls& c = m_controls;
  // By default the event number is the index of the event in the list.
  work.eventNumber = event;
  if (source == 0) {
    // For the screen, the component ID is the event's name and uiType is left unchanged.
    work.componentId = GetScreenEventName(event);
  } else {
    const int type = static_cast<int>(c.GetItemData(IDC_SOURCE, source));
    ReadEventParams(type, work);
    // With no event selected, a DB result stores -1.
    if (type == WORK_SOURCE_DB_RESULT) work.eventNumber = event >= 0 ? static_cast<int>(c.GetItemData(IDC_EVENT, event)) : -1;
    work.componentId = c.GetLBText(IDC_SOURCE, source);
    work.uiType = type;
  }
  // What the user left as it was stays as it was stored, also where the
  // lists now show it otherwise (another language, a component gone).
  if (m_nStoredSource < 0 || source != m_nStoredSource) return;
  const bool sameEvent = event == m_nStoredEvent;
  // A component or DB source left in place keeps its stored ID and type even if the event changed.
  // The screen does so only when the event is also unchanged, because its ID is the event's name.
  if (source != 0 || sameEvent) {
    work.componentId = m_stored.componentId;
    work.uiType = m_stored.uiType;
  }
  // An unchanged event keeps its stored number, such as a DB action number no list shows any more.
  if (sameEvent) work.eventNumber = m_stored.eventNumber;
}
