/*
 * Fills the resource tree with one app's images and media from the service's lists, and runs the
 * upload, delete and reset commands against them. FillResourceTree rebuilds everything from
 * scratch. It drops every item and its record, reads both lists again through project jobs, and
 * builds an app root with an image group and a media group beneath it. It keeps the two group
 * handles that IsGroup, the context menu and the enabled checks compare against. A command that
 * succeeds refills the tree, so item rows and seqs match the lists last read. OnCommand runs a
 * command only when OnUpdateCommand finds it enabled for the current selection.
 */
#include "panes/core/ResourceWnd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "appbase/CheckedFormat.h"
#include "appbase/CommandIds.h"
#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "dialogs/core/FileDialogEX.h"
#include "document/ActiveCanvas.h"
#include "panes/core/ProjectTreeCtrl.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/AppResourceLists.h"
#include "server/DBErrorCode.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/ProjectJobs.h"
#include "server/ProjectTreeLookups.h"

namespace {

// Shows the text through the registered user interface, with the caption from the language table;
// without one it falls back to the plain box, which gets no caption.
int ShowBox(const std::wstring& text, int captionId, UINT style) {
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface())
    return ui->MessageBox(text, LoadLangString(captionId), style);
  return pellora::ui::AfxMessageBox(text, style);
}

// The size of a file that opens for reading; -1 when it does not open.
long long OpenedFileSize(const std::string& path) {
  // A failed fstat also gives -1, so in Upload a file that cannot be sized passes the size check,
  // since -1 is below the limit.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  const long long size = fstat(fd, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
  close(fd);
  return size;
}

// The path up to and with its last "/".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // For example "/a/b.png" gives "/a/", and a bare "b.png" gives an empty string.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

CResourceWnd::CResourceWnd(CTreeCtrl& tree) : m_tree(tree), m_wndResourceTree(tree) {
  m_wndResourceTree.m_pOwnerPane = this;
  // Forwards the tree's repaint requests to the pane's own hook, which is checked at call time so
  // the shell may set it after construction.
  m_wndResourceTree.onRepaintMain = [this] {
    if (onRepaintMain) onRepaintMain();
  };
}

CResourceWnd::~CResourceWnd() { ReleaseNodes(); }

// Items are deleted before their records, so no item is left pointing at released data. The group
// handles are cleared so IsGroup matches nothing until the next fill.
void CResourceWnd::ReleaseNodes() {
  m_tree.DeleteAllItems();
  m_nodes.ReleaseAll();
  m_wndResourceTree.m_hImageGroup = m_wndResourceTree.m_hMediaGroup = nullptr;
  m_wndResourceTree.m_hExternalApiGroup = nullptr;
}

void CResourceWnd::ShowTree(bool show) {
  m_tree.Show(show);
  if (m_window) m_window->ShowTree(show);
}

// The tree stays hidden while it is rebuilt. On any failure this returns 0 after ReleaseNodes has
// already run, so the tree is left hidden and empty.
int CResourceWnd::FillResourceTree(const ProjectTreeItemData& appNode) {
  ShowTree(false);
  ReleaseNodes();
  m_wndResourceTree.m_pOwnerPane = this;
  ClearPreview();

  const int projectSeq = appNode.nServerSeq;
  // Both lists are read again for this app before anything is inserted; a failed read of either
  // one stops the fill.
  if (!RunProjectJob(DBREQ_RESOURCE_IMAGE_LIST, {projectSeq})) return 0;
  if (!RunProjectJob(DBREQ_RESOURCE_VIDEO_LIST, {projectSeq})) return 0;
  CDBManager* db = CDBManager::GetInstance();
  const DBProjectInfo* app = db ? db->FindProjectBySeq(projectSeq) : nullptr;
  if (!app) return 0;

  // The app's label gets the size of each resolution whose code matches its basic one, e.g.
  // "Demo(1920x1080)".
  std::wstring appText = AnsiToWide(app->name);
  for (const DBResolutionInfo& resolution : db->m_resolutions)
    if (resolution.resolutionCode == app->basicResolution)
      appText += CheckedFormat(L"(%dx%d)", {resolution.width, resolution.height});

  // Each item gets a record from m_nodes stored as its item data. An item whose record cannot be
  // allocated stays without data, so GetNodeData callers must handle null.
  auto insert = [this](const std::wstring& text, int image, HTREEITEM parent, ProjectTreeItemData fields) {
    HTREEITEM item = m_tree.InsertItem(text, image, image, parent);
    if (!item) return item;
    if (ProjectTreeItemData* data = m_nodes.Allocate(fields))
      m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(data));
    return item;
  };
  HTREEITEM appItem = insert(appText, IMAGE_APP, nullptr, {1, 0, 0, 0});
  // Group labels carry the list size, e.g. a list of 12 images gives "<label> [12]".
  HTREEITEM images = insert(CheckedFormat(L"%s [%d]", {LoadLangString(7209), static_cast<int>(db->m_images.size())}),
                            IMAGE_IMAGE, appItem, {2, 0, -1, 0});
  HTREEITEM media = insert(CheckedFormat(L"%s [%d]", {LoadLangString(7211), static_cast<int>(db->m_videos.size())}),
                           IMAGE_MEDIA, appItem, {2, 1, -1, 0});
  m_wndResourceTree.m_hImageGroup = images;
  m_wndResourceTree.m_hMediaGroup = media;
  // Resource items are type 3, which is what IsResourceOf tests. Each carries its row in the list
  // just read and its resource seq; Delete reads a video by that row and an image by its seq.
  for (size_t i = 0; i < db->m_images.size(); ++i)
    insert(AnsiToWide(db->m_images[i].name), IMAGE_IMAGE, images,
           {3, static_cast<int>(i), db->m_images[i].resourceSeq, 0});
  for (size_t i = 0; i < db->m_videos.size(); ++i)
    insert(AnsiToWide(db->m_videos[i].name), IMAGE_MEDIA, media,
           {3, static_cast<int>(i), db->m_videos[i].resourceSeq, 0});
  m_tree.Expand(appItem);
  ShowTree(true);
  return 1;
}

void CResourceWnd::ShowAppResources(const ProjectTreeItemData& appNode) {
  m_wndResourceTree.SetProjectNode(appNode);
  FillResourceTree(appNode);
}

// After a successful fill both groups are expanded. The active canvas's properties are
// re-initialised whether or not the fill worked.
void CResourceWnd::RefreshResourceTree() {
  ShowTree(false);
  if (FillResourceTree(m_wndResourceTree.GetProjectNode())) {
    m_tree.Expand(m_wndResourceTree.m_hImageGroup);
    ShowTree(true);
    m_tree.Expand(m_wndResourceTree.m_hMediaGroup);
    ShowTree(true);
  }
  FlushMouseMessages();
  if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->InitProperty();
}

// The app node is looked up by seq in the apps pane's tree. When it is not found, the node set
// earlier stays and that app is read again.
void CResourceWnd::RefreshAppResources(int projectSeq) {
  if (m_pProjectTree) {
    CTreeCtrl& apps = m_pProjectTree->Tree();
    if (const ProjectTreeItemData* app =
            GetNodeData(apps, FindTreeItemBySeq(&apps, NODE_APP, projectSeq, apps.GetRootItem()))) {
      m_wndResourceTree.SetProjectNode(*app);
      // A double click on this app needs no second read.
      m_pProjectTree->m_nPreviousSelectedProjectSeq = projectSeq;
    }
  }
  RefreshResourceTree();
}

void CResourceWnd::Refill(Kind kind) {
  ShowTree(false);
  if (FillResourceTree(m_wndResourceTree.GetProjectNode())) {
    m_tree.Expand(kind == Kind::Image ? m_wndResourceTree.m_hImageGroup : m_wndResourceTree.m_hMediaGroup);
    ShowTree(true);
  }
  FlushMouseMessages();
}

// Only images get a preview: a media node or an unknown seq leaves the current picture. The return
// value is 1 in every case.
int CResourceWnd::OnShowResourcePreview(const ProjectTreeItemData* node) {
  CDBManager* db = CDBManager::GetInstance();
  const DBResourceImageInfo* image = node && db ? db->FindImageBySeq(node->nServerSeq) : nullptr;
  if (image) {
    m_wndPreview.SetImageData(image->byteCount(), image->bytes.data());
    if (m_window) m_window->InvalidatePreview();
  }
  return 1;
}

void CResourceWnd::ClearPreview() {
  m_wndPreview.SetImageData(0, nullptr);
  if (m_window) m_window->InvalidatePreview();
}

// A null item never matches, which matters while both handles are null after ReleaseNodes.
bool CResourceWnd::IsGroup(HTREEITEM item, Kind kind) const {
  HTREEITEM group = kind == Kind::Image ? m_wndResourceTree.m_hImageGroup : m_wndResourceTree.m_hMediaGroup;
  return item && item == group;
}

// A resource of a kind is a type-3 item directly under that kind's group.
bool CResourceWnd::IsResourceOf(HTREEITEM item, Kind kind) const {
  const ProjectTreeItemData* node = GetNodeData(m_tree, item);
  return node && node->nodeType == 3 && IsGroup(m_tree.GetParentItem(item), kind);
}

void CResourceWnd::OnContextMenu(int screenX, int screenY, int clientX, int clientY) {
  // The item under the pointer is selected first, so the menu and the enabled checks both act on
  // it.
  m_tree.SelectItem(m_tree.HitTest(clientX, clientY));
  HTREEITEM item = m_tree.GetSelectedItem();
  if (!item) return;
  struct Entry {
    int text;
    UINT id;
  };
  std::vector<Entry> entries;
  // Groups offer add and reset, and a resource offers delete; the app item and anything else get
  // no menu.
  if (IsGroup(item, Kind::Image))
    entries = {{7250, ID_ADD_IMAGE}, {7664, ID_RESET_IMAGE}};
  else if (IsResourceOf(item, Kind::Image))
    entries = {{7251, ID_DELETE_IMAGE}};
  else if (IsGroup(item, Kind::Media))
    entries = {{7255, ID_ADD_MEDIA}, {7665, ID_RESET_MEDIA}};
  else if (IsResourceOf(item, Kind::Media))
    entries = {{7256, ID_DELETE_MEDIA}};
  if (entries.empty()) return;
  pellora::ui::Menu menu;
  for (const Entry& entry : entries) AppendOwnerDrawItem(menu, L"", -1, entry.text, entry.id);
  if (!TrackOwnerDrawMenu(menu, screenX, screenY)) PLOG_PLAIN(1, "팝업 메뉴를 표시하지 못했습니다.");
}

// Enabling follows the selection the same way the menu does, and reset also needs a non-empty list
// as last read. An id not handled here returns false, so the caller can route it elsewhere.
bool CResourceWnd::OnUpdateCommand(UINT id, bool* enabled) const {
  HTREEITEM item = m_tree.GetSelectedItem();
  CDBManager* db = CDBManager::GetInstance();
  switch (id) {
    case ID_ADD_IMAGE: *enabled = IsGroup(item, Kind::Image); return true;
    case ID_RESET_IMAGE: *enabled = IsGroup(item, Kind::Image) && db && !db->m_images.empty(); return true;
    case ID_DELETE_IMAGE: *enabled = IsResourceOf(item, Kind::Image); return true;
    case ID_ADD_MEDIA: *enabled = IsGroup(item, Kind::Media); return true;
    case ID_RESET_MEDIA: *enabled = IsGroup(item, Kind::Media) && db && !db->m_videos.empty(); return true;
    case ID_DELETE_MEDIA: *enabled = IsResourceOf(item, Kind::Media); return true;
    default: return false;
  }
}

bool CResourceWnd::OnCommand(UINT id) {
  bool enabled = false;
  if (!OnUpdateCommand(id, &enabled)) return false;
  // A known but disabled command is swallowed: it reports true and nothing runs.
  if (!enabled) return true;
  switch (id) {
    case ID_ADD_IMAGE: AddImage(); break;
    case ID_RESET_IMAGE: ResetImage(); break;
    case ID_DELETE_IMAGE: DeleteImage(); break;
    case ID_ADD_MEDIA: AddMedia(); break;
    case ID_RESET_MEDIA: ResetMedia(); break;
    case ID_DELETE_MEDIA: DeleteMedia(); break;
    default: break;
  }
  return true;
}

void CResourceWnd::AddImage() { Upload(Kind::Image); }
void CResourceWnd::AddMedia() { Upload(Kind::Media); }
void CResourceWnd::DeleteImage() { Delete(Kind::Image); }
void CResourceWnd::DeleteMedia() { Delete(Kind::Media); }
void CResourceWnd::ResetImage() { Reset(Kind::Image); }
void CResourceWnd::ResetMedia() { Reset(Kind::Media); }

void CResourceWnd::Upload(Kind kind) {
  const bool image = kind == Kind::Image;
  CFileDialogEX dialog(image ? L"png" : L"mp4", image ? L"PNG Files (*.png);JPG Files (*.jpg)|*.png;*.jpg||"
                                                       : L"MP3 Files (*.mp3);MP4 Files (*.mp4)|*.mp3;*.mp4||");
  if (dialog.DoModal() != pellora::ui::IDOK) return;
  const std::vector<std::string>& paths = dialog.GetPathNames();
  const std::vector<std::wstring> fileNames = dialog.GetFileNames();
  if (image) {
    for (const std::string& path : paths) {
      // Every chosen file is checked before any is sent, so one file at or over kMaxImageBytes (10
      // MiB) cancels the whole upload. Media files get no size check.
      if (OpenedFileSize(path) >= kMaxImageBytes) {
        ShowBox(LoadLangString(8119), 7063, pellora::ui::MB_ICONINFORMATION);
        return;
      }
    }
  }
  CDBManager* db = CDBManager::GetInstance();
  const int projectSeq = m_wndResourceTree.GetProjectNode().nServerSeq;
  // The names are compared with this app's (the lists may be another's).
  UseResourceListsOf(projectSeq);
  const int count = static_cast<int>(paths.size());
  // Paths and names are paired by position and the shorter list bounds the loop, while count (all
  // paths) goes to the job as the total.
  for (int i = 0; i < count && i < static_cast<int>(fileNames.size()); ++i) {
    const std::string folder = FolderOf(paths[static_cast<size_t>(i)]);
    const std::string fileName = pellora::codepage::WideToCp949(fileNames[static_cast<size_t>(i)]);
    // The resource name is the file name up to its first dot, e.g. "logo.v2.png" gives "logo"; a
    // name without a dot is kept whole.
    const std::string name = fileName.substr(0, fileName.find('.'));
    // A name already in this app's list stops the upload there. Files sent before it stay sent,
    // and the tree is not refilled.
    const bool taken = db && (image ? db->FindImageByName(name.c_str()) != nullptr
                                    : db->FindVideoByName(name.c_str()) != nullptr);
    if (taken) {
      pellora::ui::AfxMessageBox(LoadLangString(image ? 8057 : 8067), pellora::ui::MB_OK);
      return;
    }
    // The limit counts bytes of the CP949 text, not characters.
    if (name.size() > kMaxNameBytes) {
      pellora::ui::AfxMessageBox(LoadLangString(8114), pellora::ui::MB_OK);
      return;
    }
    // Each file goes as its own job with its 1-based place among count, e.g. the second of three
    // sends 3 and 2.
    const int ok = RunProjectJob(image ? DBREQ_RESOURCE_IMAGE_SAVE : DBREQ_RESOURCE_VIDEO_SAVE,
                                 {projectSeq, kResolutionSent, folder, fileName, name,
                                  pellora::codepage::WideToCp949(dialog.GetDescription()), count, i + 1});
    if (!ok) {
      PLOG_PLAIN(1, image ? "새로운 이미지 업로드에 실패하였습니다." : "새로운 비디오 업로드에 실패하였습니다.");
      return;
    }
  }
  // The tree is refilled only after every file has been sent; image uploads also re-initialise the
  // active canvas's properties.
  Refill(kind);
  if (image) {
    if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->InitProperty();
  }
}

void CResourceWnd::Delete(Kind kind) {
  const bool image = kind == Kind::Image;
  HTREEITEM item = m_tree.GetSelectedItem();
  const ProjectTreeItemData* node = GetNodeData(m_tree, item);
  if (!item || !node) return;
  CDBManager* db = CDBManager::GetInstance();
  // The item's seq and row are those of the tree's app: the lists must be
  // its own, else another app's resource would be deleted.
  const int projectSeq = m_wndResourceTree.GetProjectNode().nServerSeq;
  if (!db || !UseResourceListsOf(projectSeq)) return;
  int seq = 0, number = 0;
  if (image) {
    // Images are found by the item's seq and videos by its row. Either one missing from the lists
    // just switched to ends the delete without a message.
    const DBResourceImageInfo* found = db->FindImageBySeq(node->nServerSeq);
    if (!found) return;
    seq = found->resourceSeq, number = found->resourceNumber;
  } else {
    const DBResourceVideoInfo* found = db->GetVideoAt(node->index);
    if (!found) return;
    seq = found->resourceSeq, number = found->resourceNumber;
  }
  const int index = node->index;
  // The number logged is the item's row, not its seq.
  if (RunProjectJob(image ? DBREQ_RESOURCE_IMAGE_DELETE : DBREQ_RESOURCE_VIDEO_DELETE, {projectSeq, seq, number})) {
    PLOG_PLAIN(0, image ? "%d 번 이미지 삭제 성공" : "%d 번 비디오 삭제 성공", index);
    Refill(kind);
    return;
  }
  PLOG_PLAIN(0, image ? "%d 번 이미지 삭제 실패" : "%d 번 비디오 삭제 실패", index);
  // On failure, the service's last error picks the message (bad resource info or resource in use);
  // any other error shows nothing.
  switch (db->m_nLastError) {
    case DB_BAD_RESOURCE_INFO: pellora::ui::AfxMessageBox(LoadLangString(8081), pellora::ui::MB_OK); break;
    case DB_RESOURCE_IN_USE: pellora::ui::AfxMessageBox(LoadLangString(8082)); break;
    default: FlushMouseMessages(); break;
  }
}

// Asks first. The app comes from the apps pane's remembered seq, not from the resource tree's
// node.
void CResourceWnd::Reset(Kind kind) {
  const bool image = kind == Kind::Image;
  const std::wstring question =
      CheckedFormat(L"%s - %s", {LoadLangString(image ? 7209 : 7211), LoadLangString(8140)});
  if (pellora::ui::AfxMessageBox(question, pellora::ui::MB_DELETING_QUESTION) != pellora::ui::IDOK) return;
  if (!m_pProjectTree) return;
  const int projectSeq = m_pProjectTree->m_nPreviousSelectedProjectSeq;
  CDBManager* db = CDBManager::GetInstance();
  // Every resource listed is deleted: the lists must be that app's.
  if (!db || !UseResourceListsOf(projectSeq)) return;
  // n is the size at the start; a row is read only while it exists.
  const int total = static_cast<int>(image ? db->m_images.size() : db->m_videos.size());
  for (int i = 0; i < total; ++i) {
    const size_t row = static_cast<size_t>(i);
    if (image ? row >= db->m_images.size() : row >= db->m_videos.size()) break;
    int seq = 0, number = 0;
    std::string name;
    if (image) {
      // Only images keep a name, and only to log a failed reset.
      seq = db->m_images[row].resourceSeq, number = db->m_images[row].resourceNumber, name = db->m_images[row].name;
    } else {
      seq = db->m_videos[row].resourceSeq, number = db->m_videos[row].resourceNumber;
    }
    // Each job gets its 1-based place and the total, e.g. 2 and 5; a failed row is logged for
    // images and the loop moves on.
    const int ok = RunProjectJob(image ? DBREQ_RESOURCE_IMAGE_RESET : DBREQ_RESOURCE_VIDEO_RESET,
                                 {projectSeq, seq, number, i + 1, total});
    if (!ok && image) PLOG_PLAIN(0, "이미지 초기화 실패(%s)", name.c_str());
  }
  // The tree is rebuilt for the app now selected in the apps pane, which may differ from the one
  // reset. With no app selected, the tree stays empty.
  ReleaseNodes();
  if (ProjectTreeItemData* app = m_pProjectTree->GetSelectedNodeOfType(nullptr, NODE_APP)) {
    m_wndResourceTree.SetProjectNode(*app);
    if (FillResourceTree(*app))
      m_tree.Expand(image ? m_wndResourceTree.m_hImageGroup : m_wndResourceTree.m_hMediaGroup);
  }
}
