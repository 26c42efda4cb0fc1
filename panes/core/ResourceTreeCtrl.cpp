/*
 * Drives the resource pane's tree. A selection refills the shared property grid with the selected
 * image's or media entry's details and asks the owning pane for a preview. A double click previews
 * an image or opens the external API dialog. A drag begun in OnBeginDrag ends in OnLButtonUp,
 * which converts the point through the drop canvas and refuses a canvas of another app. It then
 * reloads that app's resource lists and either gives the component under the point the dragged
 * resource or creates an Image or Audio component there; the drop's exits clear the dragging flag
 * and the drag type again.
 */
#include "panes/core/ResourceTreeCtrl.h"

#include <memory>

#include "appbase/LangString.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIMedia.h"
#include "platform/text/TextFunctions.h"
#include "dialogs/core/ExternalApiDlg.h"
#include "panes/core/ResourceDropCanvas.h"
#include "platform/gfx/Image.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/AppResourceLists.h"
#include "server/DBManager.h"

namespace {

constexpr int kNewImageSide = 150;
constexpr int kNewAudioWidth = 150;
constexpr int kNewAudioHeight = 35;
// The grid is shared through the user interface. This gives null when there is no user interface
// or no grid, and callers then do nothing.
pellora::ui::PropertyGrid* Grid() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->GetPropertyGrid() : nullptr;
}

}  // namespace

CResourceTreeCtrl::CResourceTreeCtrl(CTreeCtrl& tree) : m_tree(tree) {}

CResourceTreeCtrl::~CResourceTreeCtrl() {
  // The grid is told this owner is going away, since InitProperty made this tree its owner.
  if (pellora::ui::PropertyGrid* grid = Grid()) grid->ReleaseOwner(this);
}

// Only direct children of the three group items count. Root items, the group items themselves and
// deeper items all give None.
CResourceTreeCtrl::Group CResourceTreeCtrl::GroupOf(HTREEITEM item) const {
  HTREEITEM parent = item ? m_tree.GetParentItem(item) : nullptr;
  if (!parent) return Group::None;
  if (parent == m_hImageGroup) return Group::Image;
  if (parent == m_hExternalApiGroup) return Group::ExternalApi;
  if (parent == m_hMediaGroup) return Group::Media;
  return Group::None;
}

ResourceDropCanvas* CResourceTreeCtrl::DropCanvas() {
  // A source set by a test takes precedence over the active canvas.
  return canvasSource ? canvasSource() : GetActiveDropCanvas();
}

void CResourceTreeCtrl::OnSelection() {
  // With nothing selected, neither the preview nor the grid changes.
  if (!m_tree.GetSelectedItem()) return;
  if (m_pOwnerPane) m_pOwnerPane->ClearPreview();
  if (onRepaintMain) onRepaintMain();
  InitProperty();
}

void CResourceTreeCtrl::OnLButtonDown(int x, int y) {
  PLOG(2, "[%s:%d]\n");
  // The item under the click is selected first, so InitProperty reads the new selection.
  m_tree.SelectItem(m_tree.HitTest(x, y));
  OnSelection();
}

void CResourceTreeCtrl::OnKeyUp(int virtualKey) {
  // Only arrow keys move the selection, so only they refresh the grid.
  if (virtualKey == VK_LEFT || virtualKey == VK_UP || virtualKey == VK_RIGHT || virtualKey == VK_DOWN) OnSelection();
}

bool CResourceTreeCtrl::OnRButtonDown(int x, int y) {
  PLOG(2, "[%s:%d]\n");
  m_tree.SelectItem(m_tree.HitTest(x, y));
  return m_tree.GetSelectedItem() != nullptr;
}

void CResourceTreeCtrl::InitProperty() {
  PLOG(2, "[%s:%d] 속성 설정\n");
  pellora::ui::PropertyGrid* grid = Grid();
  if (!grid) return;
  // The grid is emptied first, so every selection leaves it holding only what follows, with this
  // tree as owner.
  grid->InitProperty();
  HTREEITEM item = m_tree.GetSelectedItem();
  ProjectTreeItemData* node = GetNodeData(m_tree, item);
  // Root items and items without node data leave the grid empty.
  if (node && m_tree.GetParentItem(item)) {
    CDBManager* db = CDBManager::GetInstance();
    const Group group = GroupOf(item);
    // Name and description rows appear only when the sequence is found in the cache. The size
    // group is added even when the image is missing.
    if (node->nodeType == 3 && group == Group::Image) {
      PLOG(2, "[%s:%d] 리소스 이미지 정보\n");
      grid->AddGroup(LoadLangString(7224));
      if (const DBResourceImageInfo* image = db ? db->FindImageBySeq(node->nServerSeq) : nullptr) {
        grid->AddPropertyDataForString(LoadLangString(7214), AnsiToWide(image->name), LoadLangString(7215), TRUE);
        grid->AddPropertyDataForString(LoadLangString(7216), AnsiToWide(image->description), LoadLangString(7217),
                                       TRUE);
      }
      int width = 0, height = 0;
      // A failed size read shows 0 by 0.
      if (!GetImageSize(&width, &height, node->nServerSeq)) width = height = 0;
      grid->AddGroup(LoadLangString(7219));
      grid->AddPropertyDataForNumber(LoadLangString(7220), width, LoadLangString(7221), TRUE);
      grid->AddPropertyDataForNumber(LoadLangString(7222), height, LoadLangString(7223), TRUE);
      if (m_pOwnerPane) m_pOwnerPane->OnShowResourcePreview(node);
    } else if (node->nodeType == 3 && group == Group::Media) {
      PLOG(2, "[%s:%d] 리소스 비디오 정보\n");
      grid->AddGroup(LoadLangString(7225));
      // The media entry is looked up by the node's index in the cached list, not by its server
      // sequence number, and that index is shown as the first row.
      grid->AddPropertyDataForNumber(LoadLangString(7218), node->index, L"", TRUE);
      if (const DBResourceVideoInfo* media = db ? db->GetVideoAt(node->index) : nullptr) {
        grid->AddPropertyDataForNumber(LoadLangString(7226), media->resourceSeq, LoadLangString(7227), TRUE);
        grid->AddPropertyDataForString(LoadLangString(7228), AnsiToWide(media->name), LoadLangString(7229), TRUE);
        grid->AddPropertyDataForString(LoadLangString(7230), AnsiToWide(media->description), LoadLangString(7231),
                                       TRUE);
      }
    } else if (node->nodeType != 1 && node->nodeType != 2 && node->nodeType != 3) {
      // Kinds 1 and 2, and kind 3 outside the image and media groups, leave an empty grid with no
      // log line.
      PLOG(2, "[%s:%d] 설정 필요 - 선택한 노드 타입=%d\n", node->nodeType);
    }
  }
  grid->ExpandAll();
  // Ownership is taken last, after the rows exist. The grid's reports then reach SendMessage,
  // which ignores them.
  grid->SetOwner(this);
}

bool CResourceTreeCtrl::GetImageSize(int* width, int* height, int resourceSeq) const {
  CDBManager* db = CDBManager::GetInstance();
  const DBResourceImageInfo* image = db ? db->FindImageBySeq(resourceSeq) : nullptr;
  // Returns false without touching width or height, so callers must set them beforehand.
  if (!image) return false;
  // Decoding checks the header first, so a hostile file is refused unread.
  std::unique_ptr<pellora::gfx::Image> picture = pellora::gfx::Image::FromMemory(image->bytes);
  if (!picture) {
    PLOG_PLAIN(1, "객체 생성 오류\n");
    return false;
  }
  *width = picture->GetWidth();
  *height = picture->GetHeight();
  return true;
}

void CResourceTreeCtrl::OnLButtonDblClk() {
  HTREEITEM item = m_tree.GetSelectedItem();
  ProjectTreeItemData* node = GetNodeData(m_tree, item);
  if (!node || !m_tree.GetParentItem(item)) return;
  // Only kind 3 items below a group react: kinds 1 and 2 are silent, and other kinds are logged.
  if (node->nodeType == 1 || node->nodeType == 2) return;
  if (node->nodeType != 3) {
    PLOG(2, "[%s:%d] 설정 필요 - 선택한 노드 타입=%d\n", node->nodeType);
    return;
  }
  switch (GroupOf(item)) {
    case Group::Image:
      PLOG(2, "[%s:%d] 리소스 이미지 더블 클릭\n");
      if (m_pOwnerPane) m_pOwnerPane->OnShowResourcePreview(node);
      break;
    case Group::ExternalApi:
      PLOG(2, "[%s:%d] 리소스 External API 더블 클릭\n");
      {
        CExternalApiDlg dialog;
        // The dialog opens on the resource's server sequence number. It is modal, so the tree
        // waits until it closes.
        dialog.m_nResourceSeq = node->nServerSeq;
        dialog.DoModal();
      }
      break;
    default: break;
  }
}

bool CResourceTreeCtrl::OnBeginDrag(HTREEITEM item) {
  bool showImage = false;
  // Drag state is reset first. A kind 3 item in the external API group keeps its name but
  // DRAG_NONE; any other item gets neither and no drag image.
  m_nDragType = DRAG_NONE;
  m_strDragName.clear();
  ProjectTreeItemData* node = GetNodeData(m_tree, item);
  if (node && node->nodeType == 3 && m_tree.GetParentItem(item)) {
    showImage = true;
    m_strDragName = m_tree.GetItemText(item);
    const Group group = GroupOf(item);
    if (group == Group::Image) m_nDragType = DRAG_IMAGE;
    if (group == Group::Media) m_nDragType = DRAG_MEDIA;
  }
  // The flag is set even when no drag image is shown, so the next button-up is still treated as a
  // drop.
  m_bDragging = true;
  return showImage;
}

void CResourceTreeCtrl::OnLButtonUp(int screenX, int screenY) {
  // A button-up without a started drag is an ordinary click.
  if (!m_bDragging) return;
  ResourceDropCanvas* canvas = DropCanvas();
  if (!canvas) {
    PLOG(2, "[%s:%d] 활성화된 View가 존재하지 않음.\n");
    m_bDragging = false;
    m_nDragType = DRAG_NONE;
    return;
  }
  int bufferX = 0, bufferY = 0, designX = 0, designY = 0;
  canvas->ScreenToBuffer(screenX, screenY, &bufferX, &bufferY);
  PLOG(2, "[%s:%d] start point x=%d, y=%d\n", bufferX, bufferY);
  // A point outside the shown screen drops nothing.
  if (!canvas->BufferToDesign(bufferX, bufferY, &designX, &designY)) {
    PLOG(2, "[%s:%d] 포인터 좌표가 화면 영역을 벗어남.\n");
    m_bDragging = false;
    m_nDragType = DRAG_NONE;
    return;
  }
  PLOG(2, "[%s:%d] 포인터 좌표가 화면 영역 안에 있음.\n");
  // The tree's names are looked up in its own app's lists: on a screen of
  // another app the same name is another picture, or none.
  if (m_projectNode.nServerSeq != canvas->GetProjectSeq()) {
    m_bDragging = false;
    m_nDragType = DRAG_NONE;
    pellora::ui::AfxMessageBox(LoadLangString(kOtherAppResourceMessage));
    return;
  }
  // Another app's lists may have been read since the tree was filled (a
  // template published from that app's screen, the grid of another app's
  // screen): the screen's own are read again, so the name finds this app's
  // number or none.
  UseResourceListsOf(canvas->GetProjectSeq());
  CUIComponentList* list = canvas->GetComponentList();
  CUIComponent* made = nullptr;
  // The topmost component under the point takes the resource; a component is created only on empty
  // canvas.
  if (CUIComponent* under = list ? list->GetTopmostAtPoint(designX, designY) : nullptr) {
    ApplyResourceToComponent(*under, *canvas);
  } else {
    // For DRAG_NONE nothing is created, and the drop only repaints.
    std::unique_ptr<CUIComponent> component(
        CreateComponentFromResource(m_nDragType, designX, designY, canvas->GetProjectSeq()));
    // A new component with no list to hold it is deleted by the unique_ptr.
    if (component && !list) {
      PLOG(1, "[%s:%d] [ERROR] 컴포넌트 추가 실패\n");
      m_bDragging = false;
      return;
    }
    if (component) {
      // A list component under the point becomes the new component's parent.
      CUIComponent* target = list->FindListAtPoint(designX, designY);
      BOOL added = FALSE;
      if (target) {
        target->hasChildren = 1;
        component->parent = target;
        added = target->Add(component.get(), FALSE, list);
      } else {
        added = list->Add(component.get(), FALSE);
      }
      // When the add fails, the unique_ptr still owns the component and deletes it.
      if (!added) {
        m_bDragging = false;
        return;
      }
      // Ownership passes to the list only after a successful add.
      made = component.release();
      list->ClearSelection();
      // The new component is the only one selected before the canvas is marked modified.
      made->selected = 1;
      canvas->SetModifiedFlag(TRUE);
    }
  }
  canvas->Invalidate();
  // Only a created component refreshes the object chooser, which is then pointed at that
  // component's ID.
  if (made) {
    if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) {
      if (pellora::ui::ObjectChooser* chooser = ui->GetObjectChooser()) {
        chooser->RefreshComponentList();
        chooser->SelectByText(made->GetID());
      }
    }
  }
  m_bDragging = false;
}

void CResourceTreeCtrl::ApplyResourceToComponent(CUIComponent& component, ResourceDropCanvas& canvas) {
  CDBManager* db = CDBManager::GetInstance();
  const std::string name = WideToAnsi(m_strDragName);
  if (m_nDragType == DRAG_IMAGE) {
    // The name must be in the image cache. The canvas then checks the component type and the name
    // again.
    if (db && db->FindImageByName(name.c_str())) canvas.ChangeImage(component, m_strDragName);
  } else if (m_nDragType == DRAG_MEDIA) {
    if ((component.type == UI_AUDIO || component.type == UI_VIDEO) && db && db->FindVideoByName(name.c_str()))
      canvas.ChangeMedia(component, m_strDragName);
  }
  // The drag type is spent here, whether or not anything changed.
  m_nDragType = DRAG_NONE;
}

CUIComponent* CResourceTreeCtrl::CreateComponentFromResource(int dragType, int designX, int designY,
                                                             int projectSeq) {
  // The member is cleared at once; the caller's own copy arrives in dragType.
  m_nDragType = DRAG_NONE;
  CDBManager* db = CDBManager::GetInstance();
  const std::string name = WideToAnsi(m_strDragName);
  if (dragType == DRAG_IMAGE) {
    CUIComponent* image = NewComponentOfKind(UI_IMAGE, designX, designY, kNewImageSide, kNewImageSide);
    const DBResourceImageInfo* found = db ? db->FindImageByName(name.c_str()) : nullptr;
    // A name not found in the cache still gives a 150 by 150 image, with no image number set.
    if (image && found) image->SetImageNumber(found->resourceNumber, projectSeq);
    return image;
  }
  if (dragType == DRAG_MEDIA) {
    auto* audio = dynamic_cast<CUIAudio*>(
        NewComponentOfKind(UI_AUDIO, designX, designY, kNewAudioWidth, kNewAudioHeight));
    const DBResourceVideoInfo* found = db ? db->FindVideoByName(name.c_str()) : nullptr;
    // A name not found leaves AudioSeq as the factory set it; the component still gets the 150 by
    // 35 size.
    if (audio && found) audio->AudioSeq = found->resourceNumber;
    return audio;
  }
  return nullptr;
}
