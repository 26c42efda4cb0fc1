// The palette pane's window: the icon list of component kinds over the
// whole pane. Hover, drag and drop and the right click go to the pane's
// core; the drag image is drawn over the whole screen.
#pragma once

#include <memory>

#include <wx/dcmemory.h>
#include <wx/generic/dragimgg.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/panel.h>

#include "panes/core/ComponentWnd.h"

class CComponentWndWx : public wxPanel, public ComponentListWindow {
 public:
  explicit CComponentWndWx(wxWindow* parent, wxWindowID id = CComponentWnd::IDD_PANE);
  ~CComponentWndWx() override;

  CComponentWnd& Core() { return m_core; }
  wxListCtrl* GetListWindow() const { return m_list; }
  bool IsDragging() const { return m_dragImage != nullptr; }

  // ComponentListWindow
  PaletteImagesResult CreateImageList() override;
  int GetFirstSelectedItem() const override;
  int GetItemData(int item) const override;
  bool IsScreenPointInClient(int screenX, int screenY) const override;

  // The drag image of the selected items, its hot spot the icon
  // rectangle's top-left corner; null without a selection.
  std::unique_ptr<wxGenericDragImage> CreateDragImageEx(wxPoint* hotSpot);

 private:
  void InsertPaletteItems();
  void OnLeftDown(wxMouseEvent& event);
  // Whether the pointer, at that screen point, has left the drag threshold
  // around the press.
  bool PastDragThreshold(const wxPoint& screen) const;
  // The drag of the selected kind, from the press.
  void OnBeginDrag();
  void OnMotion(wxMouseEvent& event);
  // The palette's tip for the item under the pointer ("": none).
  void ShowTip(const std::wstring& tip);
  // The pointer has left the list, or a dialog has taken it: the tip goes.
  void OnPointerGone();
  void OnLeave(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnWheel(wxMouseEvent& event);
  void EndDragImage();

  CComponentWnd m_core;
  wxListCtrl* m_list = nullptr;
  wxImageList m_images;
  std::unique_ptr<wxGenericDragImage> m_dragImage;
  wxPoint m_pressAt;  // on the screen
  bool m_pressedOnItem = false;

  // Every modal dialog takes the pointer from the list.
  class DialogHook : public wxModalDialogHook {
   public:
    explicit DialogHook(CComponentWndWx& owner) : m_owner(owner) { Register(); }
    ~DialogHook() override { Unregister(); }

   protected:
    int Enter(wxDialog*) override {
      m_owner.OnPointerGone();
      return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

   private:
    CComponentWndWx& m_owner;
  };
  DialogHook m_dialogHook{*this};
};
