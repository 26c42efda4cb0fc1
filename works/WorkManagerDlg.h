// The works manager: an app chosen in its combo, the app's versions,
// folders and screens in its tree, the chosen screen's works listed from
// the works table, the sentence each item shows, the Delete and Edit
// buttons of an item with their hover state, New Work and Edit Script; and
// the component mode, which opens the editor for one component's work.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Types.h"
#include "platform/MemoryTreeCtrl.h"
#include "platform/wintypes.h"
#include "works/CoreDialog.h"
#include "works/ProjectWorkTreeCtrl.h"
#include "works/WorkRecord.h"

// The owner-drawn list of the works: each item holds the work's name and
// its index in the works table (entries are never removed, and an index
// stays right when the table grows).
class WorkList {
 public:
  enum : int { HIT_NONE = -1, HIT_DELETE = 1, HIT_EDIT = 2 };
  static constexpr int kItemHeight = 130;
  // Distance from the item's right edge, from its top, width, height.
  struct ButtonRect {
    int right = 0, top = 0, width = 0, height = 0;
  };

  void ResetContent() { m_items.clear(); m_nCurSel = -1; }
  int AddString(const std::wstring& name, int workIndex);
  int GetCount() const { return static_cast<int>(m_items.size()); }
  int GetCurSel() const { return m_nCurSel; }
  void SetCurSel(int index);
  std::wstring GetText(int index) const;
  void SetText(int index, const std::wstring& name);
  // The table index of the item's work, -1 for a bad index.
  int GetItemData(int index) const;

  // Which button of an item with that rectangle the point is on.
  int HitTest(const pellora::gfx::Rect& item, pellora::gfx::Point point) const;
  pellora::gfx::Rect DeleteRect(const pellora::gfx::Rect& item) const;
  pellora::gfx::Rect EditRect(const pellora::gfx::Rect& item) const;

  ButtonRect m_deleteButton{3, 3, 86, 23};
  ButtonRect m_editButton{91, 3, 86, 23};

 private:
  struct Item {
    std::wstring name;
    int workIndex = -1;
  };
  std::vector<Item> m_items;
  int m_nCurSel = -1;
};

class WorkManagerDlg : public CoreDialog {
 public:
  enum : int {
    IDD = 334,
    IDC_SELECT_LABEL = 1006,
    IDC_PROJECT = 1007,
    IDC_WORKLIST = 1009,
    IDC_PROJECT_SEQ = 1010,
    IDC_VERSION_SEQ = 1011,
    IDC_UI_SEQ = 1012,
    IDC_EDIT_SCRIPT = 1104,
    IDC_TREE = CProjectWorkTreeCtrl::IDC,
  };
  // The client size the window opens with, and where in it the tree and
  // the list stand.
  static constexpr int kClientWidth = 1240, kClientHeight = 720;
  static pellora::gfx::Rect TreeRect() { return {10, 45, 320, kClientHeight - 55}; }
  static pellora::gfx::Rect ListRect() { return {340, 45, kClientWidth - 350, kClientHeight - 55}; }
  static constexpr UINT WM_WORKS_REFRESH = WM_USER + 5;
  static constexpr UINT WM_WORKLIST_CLICK = WM_USER + 23976;
  static constexpr UINT WM_WORKLIST_HOVER = WM_USER + 23977;
  static constexpr UINT WM_WORKS_OPEN_COMPONENT = WM_USER + 23988;

  WorkManagerDlg();
  ~WorkManagerDlg() override;

  // Presets the callers write before DoModal: the app (its row in the app
  // list), and in component mode the screen and the component.
  void PresetComponent(int projectIndex, int versionSeq, int uiSeq, const std::wstring& componentId) {
    m_nProjectIndex = projectIndex;
    m_nVersionSeq = versionSeq;
    m_nUiSeq = uiSeq;
    m_strComponentId = componentId;
    m_bComponentMode = true;
  }

  // Opening: texts, layout, the app combo and, with an app preset, its tree.
  void OnInitDialog();
  void FillProjectCombo();
  void OnProjectSelChange();
  void LoadScreenTree();
  void LoadProjectTables();
  // WM_WORKS_REFRESH: the tree's selection gives the screen; its works are
  // listed (reload 1: from the table only), the last selected on request.
  void OnRefreshWorks(int reload, int selectLast);
  // WM_WORKS_OPEN_COMPONENT: in component mode, the component's work.
  void OnOpenComponentWork();
  // Close: the tree and its data go.
  void OnClose();
  void OnCommand(int id, int code) override;
  // The window goes: the tree's items with it, the in-memory tree back.
  void OnDestroy() override;
  // Hands each posted message to its handler, in order, until none is left
  // (what the window's message loop does).
  void DeliverPostedMessages();

  // The screen whose works are listed (what the tree's selection gives).
  void SetScreen(int projectSeq, int versionSeq, int uiSeq, int resolution, const std::wstring& screenName);

  // Empties the list; with keys set, reloads the screen's document and
  // works unless reload is 1, then lists the screen's live works.
  void FillWorkList(int reload);
  // The work an item shows, or null.
  const WorkRecord* GetItemWork(int index) const;

  // The texts of an item's sentence.
  static std::wstring GetScreenEventText(int event);
  static std::wstring GetComponentEventText(int uiType, int event);
  struct Summary {
    std::wstring number;      // "%d." of the item index + 1
    int nameOffset = 0;       // from the item's left: 27 for 1-9, 35 from 10
    std::wstring name;        // the work's, as its record holds it now
    std::wstring source, event, condition;
    std::wstring trueActions[2], falseActions[2];
  };
  Summary DrawWorkSummary(int index) const;

  // Item painting into rect (the item's rectangle): background, header,
  // the sentence's boxes and labels, the Delete and Edit buttons.
  static constexpr int kButtonBitmap = 338;  // Edit, Edit hovered, Delete, Delete hovered
  int OnMeasureItem() const { return WorkList::kItemHeight; }
  void OnDrawItem(pellora::gfx::Graphics& graphics, int index, const pellora::gfx::Rect& rect, bool selected) const;

  // The list's button messages.
  void OnWorkListClick(int item, int code);
  void OnWorkListHover(int item, int code);
  bool IsDeleteHovered() const { return m_bDeleteHovered; }
  bool IsEditHovered() const { return m_bEditHovered; }
  int GetHoveredItem() const { return m_nHoveredItem; }
  // Delete of an item's work; true when it was deleted and saved.
  bool DeleteWork(int item);
  void EditWork(int item);
  void SelectWorkBySeq(int seq);
  void OnNewWork();
  void OnEditScript();

  // Messages the dialog posted to itself, in order (the window delivers
  // them; a test reads them).
  struct Posted {
    UINT message;
    std::intptr_t wParam, lParam;
  };
  std::vector<Posted> TakePostedMessages() { return std::exchange(m_posted, {}); }

  void PostMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
    m_posted.push_back({message, wParam, lParam});
    if (onPosted) onPosted();
  }
  // The window's wake-up: it delivers the queue from its message loop.
  std::function<void()> onPosted;

  WorkList m_workList;
  CProjectWorkTreeCtrl m_wndTree;
  int m_nProjectIndex = -1;
  HTREEITEM m_hDeployedVersionItem = nullptr;
  HTREEITEM m_hPresetVersionItem = nullptr;
  std::wstring m_strComponentId;
  bool m_bComponentMode = false;
  int m_nProjectSeq = -1;
  int m_nVersionSeq = -1;
  int m_nUiSeq = -1;
  int m_nResolution = 0;
  std::wstring m_strScreenXml;
  std::wstring m_strScreenName;  // the selected tree node's text

 private:
  void CreateTemplateControls();
  // New Work is offered while a screen of the chosen app is chosen.
  void OfferNewWork();
  void DrawBox(pellora::gfx::Graphics& graphics, const pellora::gfx::Rect& box, const std::wstring& text) const;
  // right: where the next box begins (0: no limit).
  void DrawLabel(pellora::gfx::Graphics& graphics, int x, int top, int bottom, const std::wstring& text,
                 int right = 0) const;

  pellora::gfx::Font m_headerFont{L"굴림체", 16, pellora::gfx::FontStyle::Bold};
  pellora::gfx::Font m_textFont{L"Sans", 12};
  bool m_bDeleteHovered = false;
  bool m_bEditHovered = false;
  int m_nHoveredItem = -1;
  std::vector<Posted> m_posted;
  // The tree's nodes until the window gives its own control.
  MemoryTreeCtrl m_memoryTree;
};
