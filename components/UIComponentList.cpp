/*
 * Keeps one screen's top-level components in z-order and works on them as a group. It names and
 * appends components, hit-tests points to select or find them, draws them with optional clipping,
 * deletes and restacks them, and trims them to the screen. The list owns every pointer in
 * components and deletes them in DeleteSelected, DeleteAll and the destructor. Any change to the
 * set or order of IDs goes through NoteIdsChanged, so IdRevision hands out a new number on its
 * next call. Deletes also bump the shared removal count.
 */
#include "components/UIComponentList.h"

#include <algorithm>
#include <atomic>

#include "components/ComponentDrawing.h"
#include "components/ZOrderMoves.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/text/CompareNoCase.h"
#include "platform/ui.h"

namespace {

// False when no user interface is available, so the selection is then cleared on each new hit.
bool LeftControlDown() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui && ui->IsLeftControlDown();
}

// Revisions are handed out once, across all lists.
unsigned long long NewIdRevision() {
  // Numbering starts at 1, which leaves 0 free to mean "no revision yet" in m_idRevision.
  static std::atomic<unsigned long long> last{0};
  return ++last;
}

}  // namespace

CUIComponentList::~CUIComponentList() { DeleteAll(); }

unsigned long long CUIComponentList::IdRevision() const {
  // A fresh number is taken in three cases: after NoteIdsChanged zeroed it, after a rename seen
  // through CUIComponent::IdRenames, or when the count differs because components were pushed or
  // erased directly. For example, 5 components with an unchanged rename count keep the number, and
  // pushing a sixth gives a new one.
  if (m_idRevision == 0 || m_renamesSeen != CUIComponent::IdRenames() || m_countSeen != components.size()) {
    m_idRevision = NewIdRevision();
    m_renamesSeen = CUIComponent::IdRenames();
    m_countSeen = components.size();
  }
  return m_idRevision;
}

void CUIComponentList::NoteIdsChanged() { m_idRevision = 0; }

BOOL CUIComponentList::Add(CUIComponent* component, BOOL keepId) {
  PLOG(2, "[%s:%d] 부모 컴포넌트를 추가합니다. \n");
  if (!component) return FALSE;
  SetComponentID(component, keepId);
  components.push_back(component);
  m_ids.NoteAdded(components, component);
  NoteIdsChanged();
  return TRUE;
}

void CUIComponentList::SetComponentID(CUIComponent* component, BOOL keepId) {
  if (!component) return;
  // Only keepId exactly 1 keeps an existing ID; any other value, including other nonzero values,
  // renames the component.
  if (keepId == 1 && !component->ID.empty()) return;
  const wchar_t* prefix = GetComponentIdPrefix(component->type);
  if (!prefix) {
    PLOG(1, "[%s:%d] [ERROR] 컴포넌트 종류을 알 수 없습니다.\n");
    return;
  }
  // The first free number; the IDs in use are finitely many, so this ends.
  const std::wstring candidate = m_ids.FirstFreeId(components, prefix);
  component->ID = candidate;
  NoteIdsChanged();
  // A component with no Text shows its new ID, for example "Button3", as its caption.
  if (component->Text.empty()) component->Text = candidate;
  PLOG(2, "[%s:%d] 설정된 ID=%s\n", pellora::codepage::WideToUtf8(candidate).c_str());
}

BOOL CUIComponentList::IsIdUnique(const std::wstring& id) const {
  for (const CUIComponent* c : components) {
    if (!c) continue;
    if (EqualsNoCase(c->ID, id)) return FALSE;
    // Cells are checked only under parents whose hasChildren is exactly 1.
    if (c->hasChildren == 1) {
      for (const CUIComponent* cell : c->children) {
        if (cell && EqualsNoCase(cell->ID, id)) return FALSE;
      }
    }
  }
  return TRUE;
}

void CUIComponentList::DrawAll(pellora::gfx::Graphics* graphics, const DrawContext* context) {
  DrawAll(graphics, context, {});
}

void CUIComponentList::DrawAll(pellora::gfx::Graphics* graphics, const DrawContext* context,
                               const std::vector<pellora::gfx::Rect>& clip,
                               const std::vector<pellora::gfx::Rect>* drawnBounds, ComponentPainter* painter) {
  if (!graphics || !context) return;
  // The precomputed bounds are used only when there is exactly one per component; otherwise each
  // component's bounds are computed again from context.
  const bool known = drawnBounds && drawnBounds->size() == components.size();
  for (size_t i = 0; i < components.size(); ++i) {
    CUIComponent* c = components[i];
    if (!c) continue;
    // With no clip and no painter, bounds are not needed, so each component is drawn directly.
    if (clip.empty() && !painter) {
      c->Draw(graphics, context);
      continue;
    }
    const pellora::gfx::Rect drawn = known ? (*drawnBounds)[i] : DrawnBounds(*c, *context);
    // A component is skipped when its drawn bounds meet none of the clip rectangles.
    if (!clip.empty() &&
        std::none_of(clip.begin(), clip.end(), [&](const pellora::gfx::Rect& r) { return RectsMeet(r, drawn); }))
      continue;
    if (painter)
      painter->Paint(*c, graphics, *context, drawn);
    else
      c->Draw(graphics, context);
  }
}

BOOL CUIComponentList::SelectAtPoint(int x, int y) {
  const int count = GetCount();
  // A click on what is selected keeps the selection.
  for (int i = 0; i < count; ++i) {
    CUIComponent* c = components[i];
    if (!c) continue;
    // The first pass keeps the selection unchanged, so a click on an already selected component or
    // cell keeps a multi-selection for dragging.
    if (c->PtInComponent(x, y) && c->selected) {
      currentIndex = i;
      return TRUE;
    }
    if (c->hasChildren) {
      for (size_t j = 0; j < c->children.size(); ++j) {
        CUIComponent* cell = c->children[j];
        if (cell && cell->PtInComponent(x, y) && cell->selected) {
          // For a cell, currentIndex holds its index among its List's cells, not a top-level
          // index.
          currentIndex = static_cast<int>(j);
          return TRUE;
        }
      }
    }
  }
  // Otherwise the topmost hit is selected, a cell before its List.
  for (int i = count - 1; i >= 0; --i) {
    CUIComponent* c = components[i];
    if (!c) continue;
    if (c->hasChildren) {
      for (int j = static_cast<int>(c->children.size()) - 1; j >= 0; --j) {
        CUIComponent* cell = c->children[j];
        if (cell && cell->PtInComponent(x, y)) {
          currentIndex = j;
          if (!LeftControlDown()) ClearSelection();
          cell->selected = 1;
          return TRUE;
        }
      }
    }
    if (c->PtInComponent(x, y)) {
      currentIndex = i;
      if (!LeftControlDown()) ClearSelection();
      c->selected = 1;
      return TRUE;
    }
  }
  currentIndex = -1;
  return FALSE;
}

CUIComponent* CUIComponentList::FindListAtPoint(int x, int y) {
  // The selection is cleared whatever the result.
  ClearSelection();
  const int count = GetCount();
  for (int i = 0; i < count; ++i) {
    CUIComponent* c = components[i];
    if (!c || c->type != UI_LIST || !c->PtInComponent(x, y)) continue;
    // A List is returned only when no component above it is hit at the point, so it must be the
    // topmost hit.
    for (int k = i + 1; k < count; ++k) {
      if (components[k] && components[k]->PtInComponent(x, y)) return nullptr;
    }
    return c;
  }
  return nullptr;
}

CUIComponent* CUIComponentList::GetTopmostAtPoint(int x, int y) const {
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    if (*it && (*it)->PtInComponent(x, y)) return *it;
  }
  return nullptr;
}

void CUIComponentList::ClearSelection() {
  for (CUIComponent* c : components) {
    if (!c) continue;
    c->selected = 0;
    if (c->hasChildren) {
      for (CUIComponent* cell : c->children) {
        if (cell) cell->selected = 0;
      }
    }
  }
}

int CUIComponentList::CountSelected() {
  // Only top-level components are counted; the result is also stored in selectedCount.
  selectedCount = static_cast<int>(std::count_if(components.begin(), components.end(),
                                                 [](const CUIComponent* c) { return c && c->selected == 1; }));
  return selectedCount;
}

int CUIComponentList::CountSelectedChildren() const {
  for (const CUIComponent* c : components) {
    if (!c || c->type != UI_LIST) continue;
    int n = static_cast<int>(std::count_if(c->children.begin(), c->children.end(),
                                           [](const CUIComponent* cell) { return cell && cell->selected; }));
    // The count comes from the first List that has any selected cell; later Lists are not counted.
    if (n > 0) return n;
  }
  return 0;
}

CUIComponent* CUIComponentList::GetFirstSelected() const {
  for (CUIComponent* c : components) {
    if (!c) continue;
    if (c->selected) return c;
    if (c->hasChildren) {
      for (CUIComponent* cell : c->children) {
        if (!cell) break;
        if (cell->selected) return cell;
      }
    }
  }
  return nullptr;
}

CUIComponent* CUIComponentList::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return components[index];
}

int CUIComponentList::IndexOfId(const std::wstring& id) const {
  for (int i = 0; i < GetCount(); ++i) {
    // The comparison is case-sensitive and covers only top-level components, unlike IsIdUnique.
    if (components[i] && components[i]->ID == id) return i;
  }
  return -1;
}

BOOL CUIComponentList::DeleteSelected() {
  // One pass that keeps the others in order, and the clipboard emptied
  // once: a delete of thousands costs what it deletes.
  bool deleted = false;
  // The list is compacted in place, keeping order. For example, [A, B*, C] with B selected leaves
  // [A, C] and kept = 2. Null entries are kept, and each component that survives has its selected
  // cells deleted.
  size_t kept = 0;
  for (size_t i = 0; i < components.size(); ++i) {
    CUIComponent* c = components[i];
    if (c && c->selected) {
      delete c;
      deleted = true;
      continue;
    }
    if (c && c->hasChildren) c->DeleteSelectedChildren();
    components[kept++] = c;
  }
  components.resize(kept);
  // The removal count, ID index and clipboard change only when a top-level component was deleted;
  // deleting cells alone touches none of them.
  if (deleted) {
    ++s_removals;
    m_ids.Invalidate();
    NoteIdsChanged();
    if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) ui->EmptyClipboard();
  }
  return TRUE;
}

void CUIComponentList::DeleteAll() {
  // An empty list does not advance the removal count.
  if (!components.empty()) ++s_removals;
  for (CUIComponent* c : components) delete c;
  components.clear();
  m_ids.Invalidate();
  NoteIdsChanged();
}

void CUIComponentList::MoveSelectedZOrder(BOOL toBack) {
  size_t index = components.size();
  for (size_t i = 0; i < components.size(); ++i) {
    CUIComponent* c = components[i];
    if (!c) continue;
    // Components whose ID IsMovedComponentID reports are passed over. The chosen component's ID is
    // then handed to AddMovedComponentID.
    if (c->selected && !IsMovedComponentID(c->ID)) {
      index = i;
      break;
    }
    // Selected cells move only inside Lists that come before the chosen component, because the
    // loop stops there.
    if (c->hasChildren) c->MoveSelectedChildZOrder(toBack);
  }
  if (index == components.size()) return;
  AddMovedComponentID(components[index]->ID);
  MoveToZOrderEnd(components, index, toBack != 0);
  NoteIdsChanged();
}

void CUIComponentList::FitToScreen(int top) {
  for (CUIComponent* c : components) {
    if (!c) continue;
    // A component above the status bar is moved to y = 0, not to y = top.
    if (c->y < top) c->y = 0;
    // Only with a known screen: the list holds the size of its screen.
    if (screenHeight > 0 && c->height >= screenHeight - top) c->height = screenHeight - top;
  }
}

void CUIComponentList::ResetClipboardIndex() {
  for (CUIComponent* c : components) {
    // -1 clears each top-level component's clipboard index; cells are not touched.
    if (c) c->clipboardIndex = -1;
  }
}
