// The components of one open screen: the top level in z-order (index 0 at
// the bottom, the last on top), the component hit last, the selected count,
// and the unique IDs of the screen.
#pragma once

#include <string>
#include <vector>

#include "components/ComponentIdIndex.h"
#include "components/UIComponent.h"

// What draws a component of a frame for a canvas that draws them its own
// way (from pixels it kept, say): pixels as the component's Draw makes them.
class ComponentPainter {
 public:
  virtual ~ComponentPainter() = default;
  // drawn: the component's DrawnBounds under context.
  virtual void Paint(CUIComponent& component, pellora::gfx::Graphics* graphics, const DrawContext& context,
                     const pellora::gfx::Rect& drawn) = 0;
};

class CUIComponentList {
 public:
  CUIComponentList() = default;
  ~CUIComponentList();
  CUIComponentList(const CUIComponentList&) = delete;
  CUIComponentList& operator=(const CUIComponentList&) = delete;

  // Names the component and appends it on top; FALSE for null. Owns it then.
  BOOL Add(CUIComponent* component, BOOL keepId);
  // keepId and a non-empty ID: kept. Else the first free "<prefix><n>".
  void SetComponentID(CUIComponent* component, BOOL keepId);
  // No top-level component and no cell has this ID (without case).
  BOOL IsIdUnique(const std::wstring& id) const;
  // Draws every top-level component in order for that canvas (null: nothing).
  void DrawAll(pellora::gfx::Graphics* graphics, const DrawContext* context);
  // Only those whose drawing meets one of the clip's rectangles (buffer
  // pixels); every one when clip is empty. drawnBounds, when given, holds
  // each component's DrawnBounds under context, in the list's order.
  // painter, when given, draws each in place of its own Draw.
  void DrawAll(pellora::gfx::Graphics* graphics, const DrawContext* context,
               const std::vector<pellora::gfx::Rect>& clip,
               const std::vector<pellora::gfx::Rect>* drawnBounds = nullptr,
               ComponentPainter* painter = nullptr);

  // Design pixels of the screen. Only the left Ctrl key keeps the selection.
  BOOL SelectAtPoint(int x, int y);
  CUIComponent* FindListAtPoint(int x, int y);
  CUIComponent* GetTopmostAtPoint(int x, int y) const;
  void ClearSelection();
  int CountSelected();
  int CountSelectedChildren() const;
  CUIComponent* GetFirstSelected() const;
  CUIComponent* GetAt(int index) const;
  int IndexOfId(const std::wstring& id) const;
  int GetCount() const { return static_cast<int>(components.size()); }

  BOOL DeleteSelected();
  void DeleteAll();
  // toBack 1: to index 0; 0: to the top. One selected component per call.
  void MoveSelectedZOrder(BOOL toBack);
  // Keeps the components below the status bar of height top.
  void FitToScreen(int top);
  void ResetClipboardIndex();
  // Counts, over every list, the deletes of top-level components: a pointer
  // kept from before is still good while the count is the same.
  static unsigned long long Removals() { return s_removals; }
  // The cell was appended to parent's cells (CUIComponent::Add).
  void NoteCellAdded(const CUIComponent* parent, const CUIComponent* cell) {
    m_ids.NoteCellAdded(parent, cell);
    NoteIdsChanged();
  }

  // A number that changes whenever the screen's IDs or their order may have
  // changed (a component or cell added, removed or restacked, a rename),
  // and not otherwise: a listing of the IDs taken at one revision is still
  // the listing while the revision stays. No two lists ever show the same
  // number, also one made where another was freed.
  unsigned long long IdRevision() const;
  // For components or cells put in or taken out other than through the list.
  void NoteIdsChanged();

  std::vector<CUIComponent*> components;  // owned
  int screenWidth = 0;
  int screenHeight = 0;
  int currentIndex = 0;
  int selectedCount = 0;

 private:
  ComponentIdIndex m_ids;
  // What IdRevision saw last; a count or rename it has not seen yet is a
  // change made directly.
  mutable unsigned long long m_idRevision = 0;
  mutable unsigned long long m_renamesSeen = 0;
  mutable size_t m_countSeen = 0;
  static inline unsigned long long s_removals = 0;
};
