/*
 * Adapts the active canvas view to what a resource drop needs: conversion from a screen point to a
 * buffer point to a design point, the screen's component list and app, and image or media changes
 * handed to the view. Before the view is asked to change anything, the name is checked against the
 * database manager's cached lists. Only component types that show such a resource are reached.
 */
#include "panes/core/ResourceDropCanvas.h"

#include <optional>

#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "xml/ScreenData.h"
#include "server/DBManager.h"

namespace {

// A name the app's cached list does not hold changes nothing (the rows
// would take it for "None").
bool FindsName(const std::wstring& name, bool media) {
  // With no database manager there is no list to check, so the name counts as unknown.
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return false;
  const std::string ansi = WideToAnsi(name);
  return media ? db->FindVideoByName(ansi.c_str()) != nullptr : db->FindImageByName(ansi.c_str()) != nullptr;
}

}  // namespace

ResourceDropCanvas* GetActiveDropCanvas() {
  // One wrapper serves every call. emplace rebuilds it around the current view, so a pointer from
  // an earlier call now refers to the new view.
  static std::optional<VerraneViewDropCanvas> active;
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  CVerraneView* view = ui ? ui->GetActiveVerraneView() : nullptr;
  if (!view) return nullptr;
  active.emplace(*view);
  return &*active;
}

void VerraneViewDropCanvas::ScreenToBuffer(int screenX, int screenY, int* bufferX, int* bufferY) const {
  pellora::gfx::Point point{screenX, screenY};
  pellora::gfx::Point scroll{0, 0};
  // Without a window the screen point is used as it is, with no scroll. With a window, a client
  // point (10, 20) scrolled by (0, 300) gives the buffer point (10, 320).
  if (CanvasWindow* window = m_view.GetWindow()) {
    point = window->ScreenToClient(point);
    scroll = window->GetScrollPosition();
  }
  *bufferX = point.x + scroll.x;
  *bufferY = point.y + scroll.y;
}

BOOL VerraneViewDropCanvas::BufferToDesign(int bufferX, int bufferY, int* designX, int* designY) const {
  return m_view.ClientToDesign(bufferX, bufferY, designX, designY);
}

CUIComponentList* VerraneViewDropCanvas::GetComponentList() {
  CScreenData* data = m_view.GetScreenData();
  return data ? data->m_pComponentList : nullptr;
}

int VerraneViewDropCanvas::GetProjectSeq() const {
  // Gives 0 when the view has no screen data. The tree then compares its own app number against 0.
  CScreenData* data = m_view.GetScreenData();
  return data ? data->m_nProjectSeq : 0;
}

// The canvas's own image and media rows make the change and its record;
// a drop reaches only the slot its kind shows as its picture or media.
void VerraneViewDropCanvas::ChangeImage(CUIComponent& component, const std::wstring& imageName) {
  // Component types outside this list have no picture slot for a dropped image, so they are left
  // unchanged.
  switch (component.type) {
    case UI_LABEL: case UI_TWINKLELABEL: case UI_AUTOSCALELABEL: case UI_BADGELABEL:
    case UI_IMAGE: case UI_ROUNDEDIMAGE: case UI_LIST: case UI_SELECTBOX: break;
    default: return;
  }
  if (!FindsName(imageName, false)) return;
  m_view.ChangeImage(&component, imageName);
}

void VerraneViewDropCanvas::ChangeMedia(CUIComponent& component, const std::wstring& mediaName) {
  // Only audio and video components take a media name.
  if (component.type != UI_AUDIO && component.type != UI_VIDEO) return;
  if (!FindsName(mediaName, true)) return;
  m_view.ChangeMedia(&component, mediaName);
}

void VerraneViewDropCanvas::SetModifiedFlag(BOOL modified) { m_view.SetModifiedFlag(modified); }

void VerraneViewDropCanvas::Invalidate() { m_view.Invalidate(); }
