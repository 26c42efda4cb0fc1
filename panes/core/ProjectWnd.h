// The apps pane: the project tree above the app panel, and a static text
// shown instead of both until the app list has been read. It builds the
// tree from the server record's lists, owns every item's data and carries
// out the create, read and delete commands of the tree's context menus.
#pragma once

#include <functional>
#include <string>

#include "panes/core/ProjectSubTreeCtrl.h"
#include "panes/core/ProjectTreeCtrl.h"
#include "document/DocumentUi.h"

class CServiceNewDlg;
class CVersionNewDlg;
class CScreenNewDlg;
class CVerraneDoc;

// What the pane asks of its window (the wx pane, or the tests' fake).
class ProjectPaneWindow {
 public:
  virtual ~ProjectPaneWindow() = default;
  // Queues WM_DELETE_SELECTED_NODE to the pane.
  virtual void PostDeleteSelectedNode() = 0;
  // Queues the tree's InitProperty (a refused edit shows the cache again).
  virtual void PostRefreshProperty() = 0;
  // The splitter with tree and panel when loaded, else the static text.
  virtual void ShowLoadedState(bool loaded) = 0;
  // Redraws the app panel.
  virtual void InvalidateSubPanel() {}
  // The creation dialogs, run modally: IDOK once created.
  virtual int RunServiceNewDialog(CServiceNewDlg& dialog) = 0;
  virtual int RunVersionNewDialog(CVersionNewDlg& dialog) = 0;
  virtual int RunScreenNewDialog(CScreenNewDlg& dialog) = 0;
};

class CProjectWnd {
 public:
  enum : int { IDC_PROJECT_TREE = 10012, IDC_PROJECT_SUBTREE = 10013, IDS_CAPTION = 2000 };
  // Images of IDB_SCREENTREE.
  enum : int { IMG_ACCOUNT = 0, IMG_APP = 1, IMG_VERSION = 2, IMG_FOLDER = 3, IMG_SCREEN = 4, IMG_DEPLOYED = 7 };

  explicit CProjectWnd(CTreeCtrl& tree);
  ~CProjectWnd();
  CProjectWnd(const CProjectWnd&) = delete;
  CProjectWnd& operator=(const CProjectWnd&) = delete;

  void SetWindow(ProjectPaneWindow* window) { m_window = window; }
  CProjectTreeCtrl& GetTree() { return m_wndProjectTree; }
  CProjectSubTreeCtrl& GetSubPanel() { return m_wndSubTree; }
  ProjectTreeItemStore& Store() { return m_store; }

  HTREEITEM InsertItem(HTREEITEM parent, const std::wstring& text, int image, int nodeType, int index, int seq,
                       int flag);
  void ReadProjectList();
  void FreeItemDataTree(HTREEITEM item);
  void DeleteTreeNode(HTREEITEM item);
  void AddCreatedScreenItem(int versionSeq);
  // The screen item of that UI seq shows the name (a screen renamed in its
  // properties); nothing when the tree does not show it.
  void RenameScreenItem(int versionSeq, int uiSeq, const std::wstring& name);
  // Every open document of the screen, at every resolution, closes unsaved.
  void CloseScreenDocument(int uiSeq);
  void CloseScreenDocumentsWhere(const std::function<bool(const CVerraneDoc&)>& gone);
  // A screen deleted on the service: its item leaves the tree and its
  // document closes unsaved.
  void RemoveScreenItem(int versionSeq, int uiSeq);
  int GetSelectedProjectResolution();
  void ShowLoadedState();
  void ShowServiceCodeItem(int projectSeq);
  void FillScreenResolutionList(ProjectTreeItemData* screenNode);
  // The nodes of the version's cached screens and folders below its node.
  void InsertScreenNodes(HTREEITEM versionItem, int projectSeq, int versionSeq);
  // Sign-out: the tree and the app panel are emptied.
  void Clear();

  // The context menu at a screen point; client is the same point in the
  // tree's client pixels.
  void OnContextMenu(int screenX, int screenY, int clientX, int clientY);
  // The Delete key: the deletion is queued to the pane's window.
  void PostDeleteSelectedNode();
  void OnDeleteSelectedNode();
  // The tree's properties are rebuilt once the grid's report is over.
  void PostRefreshProperty();
  // The menu commands; false for an id the pane does not own.
  bool OnCommand(UINT id);

  void OnAddProjectCreate();
  void OnProjectVersionListRead();
  void OnAddVersionCreate();
  void OnDeleteProject();
  void OnReadScreenList();
  void OnCreateScreenOrFolder(BOOL folder);
  void OnDeleteVersion();
  void OnDeleteScreen();
  // The works manager (command 20014), on the app of the selected node.
  void OnWorkManager();

  BOOL m_bLoaded = FALSE;
  // A screen document's title changed: its window shows it.
  std::function<void(CDocument& document)> onDocumentTitleChanged;

 private:
  BOOL DeleteScreenTree(HTREEITEM item, int total, int* done);
  BOOL ScreenDelete(HTREEITEM item, int total, int* done);
  // Asks before a deletion unless the left Shift key is down.
  bool ConfirmDelete(UINT stringId);
  void CloseDocumentsOf(int projectSeq, int versionSeq);

  CTreeCtrl& m_tree;
  ProjectTreeItemStore m_store;
  // What the screen documents ask of the tree and the panel.
  class SelectionUi : public DocumentUi {
   public:
    explicit SelectionUi(CProjectWnd& pane) : m_pane(pane) {}
    int GetSelectedTreeSeq() override;
    int GetSelectedResolution() override;
    // The document's works command: the works manager in component mode.
    void RunWorkManager(int projectIndex, int versionSeq, int uiSeq, BYTE oneComponent,
                        const std::wstring& componentId) override;
    void OnTitleChanged(CDocument& document) override {
      if (m_pane.onDocumentTitleChanged) m_pane.onDocumentTitleChanged(document);
    }

   private:
    CProjectWnd& m_pane;
  };
  SelectionUi m_selectionUi{*this};
  CProjectTreeCtrl m_wndProjectTree;
  CProjectSubTreeCtrl m_wndSubTree;
  ProjectPaneWindow* m_window = nullptr;
};
