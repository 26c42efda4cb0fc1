// The resource pane: the app's images and media files in the resource tree
// above an image preview, and the commands that upload, delete and reset
// them on the service. The commands come from the tree's context menu
// through the main window, which asks the pane whether each is enabled.
#pragma once

#include <functional>
#include <string>

#include "appbase/Splitter.h"
#include "appbase/StaticImage.h"
#include "panes/core/ResourceTreeCtrl.h"
#include "server/ProjectTreeItemData.h"

class CProjectTreeCtrl;

// What the pane asks of its window.
class ResourcePaneWindow {
 public:
  virtual ~ResourcePaneWindow() = default;
  virtual void ShowTree(bool show) = 0;
  virtual void InvalidatePreview() = 0;
};

class CResourceWnd : public ResourcePreviewPane {
 public:
  enum : UINT {
    IDC_RESOURCE_TREE = 10022,
    IDC_RESOURCE_PREVIEW = 10023,
  };
  // The images of the tree strip (bitmap 314).
  enum : int { IMAGE_APP = 1, IMAGE_MEDIA = 4, IMAGE_IMAGE = 5 };
  static constexpr int kResolutionSent = 1001;
  static constexpr long long kMaxImageBytes = 10485760;
  static constexpr size_t kMaxNameBytes = 59;

  explicit CResourceWnd(CTreeCtrl& tree);
  ~CResourceWnd() override;

  void SetWindow(ResourcePaneWindow* window) { m_window = window; }
  // The apps pane's tree: the reset commands read the app from it.
  void SetProjectTree(CProjectTreeCtrl* tree) { m_pProjectTree = tree; }

  CResourceTreeCtrl& GetTree() { return m_wndResourceTree; }
  CStaticImage& GetPreview() { return m_wndPreview; }
  CSSplitter& GetSplitter() { return m_wndSplitter; }

  // 1 filled, 0 not (the tree then stays hidden and empty).
  int FillResourceTree(const ProjectTreeItemData& appNode);
  void RefreshResourceTree();
  // The tree shows that app (its node from the apps pane's tree) with its
  // lists read again; the remembered app when the tree does not hold it.
  void RefreshAppResources(int projectSeq);
  // Sign-out: every item goes with its record.
  void Clear() { ReleaseNodes(); }
  // The app pane's choice of app: the tree shows its resources.
  void ShowAppResources(const ProjectTreeItemData& appNode);

  // ResourcePreviewPane
  int OnShowResourcePreview(const ProjectTreeItemData* node) override;
  void ClearPreview() override;

  void OnContextMenu(int screenX, int screenY, int clientX, int clientY);
  // Whether the id is one of the pane's commands; *enabled says whether it
  // may run now.
  bool OnUpdateCommand(UINT id, bool* enabled) const;
  // True when the id was one of the pane's commands (it ran if enabled).
  bool OnCommand(UINT id);

  void AddImage();
  void AddMedia();
  void DeleteImage();
  void DeleteMedia();
  void ResetImage();
  void ResetMedia();

  // Repaints the main window after a selection (the shell fills it).
  std::function<void()> onRepaintMain;

 private:
  enum class Kind { Image, Media };
  void Upload(Kind kind);
  void Delete(Kind kind);
  void Reset(Kind kind);
  // Hides the tree, fills it for the project node, expands the group and
  // shows the tree again.
  void Refill(Kind kind);
  void ShowTree(bool show);
  bool IsGroup(HTREEITEM item, Kind kind) const;
  bool IsResourceOf(HTREEITEM item, Kind kind) const;
  void ReleaseNodes();

  CTreeCtrl& m_tree;
  CResourceTreeCtrl m_wndResourceTree;
  CStaticImage m_wndPreview;
  CSSplitter m_wndSplitter;
  ProjectTreeItemStore m_nodes;
  ResourcePaneWindow* m_window = nullptr;
  CProjectTreeCtrl* m_pProjectTree = nullptr;
};
