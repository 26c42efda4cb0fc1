/*
 * Passes the shell's page calls to a document view and its canvas window: document work goes
 * through m_view's document, scrolling and painting through m_window. Each method first checks
 * that the view, its document or the window it needs exists, and without it returns false, returns
 * nothing or does nothing.
 */
#include "shell/gui/ScreenPageCanvas.h"

#include "canvas/gui/VerraneCanvasWindow.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "document/VerraneDoc.h"

using pellora::shell::CommandUi;
using pellora::shell::ScrollBar;
using pellora::shell::ScrollInfo;

namespace {
// Any bar other than Horizontal maps to wxVERTICAL.
int Orientation(ScrollBar bar) { return bar == ScrollBar::Horizontal ? wxHORIZONTAL : wxVERTICAL; }
}  // namespace

bool ScreenPageCanvas::HasDocument() const { return m_view && m_view->GetDocument(); }

bool ScreenPageCanvas::IsDocumentModified() const { return HasDocument() && m_view->GetDocument()->IsModified(); }

void ScreenPageCanvas::SaveNotMessageBoxModified() {
  if (HasDocument()) m_view->GetDocument()->SaveNotMessageBoxModified();
}

void ScreenPageCanvas::SetDocumentZoom(int percent) {
  if (HasDocument()) m_view->GetDocument()->m_nZoom = percent;
}

void ScreenPageCanvas::UpdateDocumentTitle() {
  if (!HasDocument()) return;
  m_view->GetDocument()->UpdateTitle();
  if (m_window) m_window->UpdateTabTitle();
}

void ScreenPageCanvas::RecalcLayout() {
  if (m_view) m_view->RecalcLayout();
}

bool ScreenPageCanvas::HasScrollBar(ScrollBar bar) const {
  if (!m_view) return false;
  // The view's overflow flags tell whether the content is wider or taller than the page; any
  // nonzero value means a bar.
  return (bar == ScrollBar::Horizontal ? m_view->m_bHorzOverflow : m_view->m_bVertOverflow) != 0;
}

bool ScreenPageCanvas::GetScrollInfo(ScrollBar bar, ScrollInfo* info) const {
  if (!m_window || !info) return false;
  const int orientation = Orientation(bar);
  info->minimum = 0;
  // The minimum is always 0; range, thumb and position are read from the canvas window.
  info->maximum = m_window->GetScrollRange(orientation);
  info->page = m_window->GetScrollThumb(orientation);
  info->position = m_window->GetScrollPos(orientation);
  return true;
}

bool ScreenPageCanvas::SetScrollPos(ScrollBar bar, int position) {
  if (!m_window) return false;
  // The other axis is given its current view start so only the asked bar moves.
  const wxPoint start = m_window->GetViewStart();
  if (bar == ScrollBar::Horizontal)
    m_window->Scroll(position, start.y);
  else
    m_window->Scroll(start.x, position);
  return true;
}

void ScreenPageCanvas::RepaintNow() {
  if (!m_window) return;
  // Refresh marks the whole window; Update then paints it at once instead of waiting.
  m_window->Refresh(false);
  m_window->Update();
}

// Any nonzero value turns the grid off; zero turns it on.
void ScreenPageCanvas::FlipGridVisible() { g_GridSettings.bGridUse = g_GridSettings.bGridUse == 0 ? 1 : 0; }

void ScreenPageCanvas::SaveGridSettings() { CVerraneView::SaveGridSettings(); }

void ScreenPageCanvas::InitProperty() {
  if (m_view) m_view->InitProperty();
}

bool ScreenPageCanvas::ConfirmTemplateReplace(int templateSeq) {
  return HasDocument() && m_view->GetDocument()->ConfirmTemplateReplace(templateSeq);
}

// Applying a template comes with the template code.
bool ScreenPageCanvas::ApplyTemplate(int templateSeq, const std::wstring& package) {
  return HasDocument() && m_view->GetDocument()->ApplyTemplate(templateSeq, package);
}

bool ScreenPageCanvas::OnCommand(UINT id) {
  if (!HasDocument()) return false;
  // The view is asked first, the document only when the view did not handle the id.
  return m_view->OnCommand(id) || m_view->GetDocument()->OnCmdMsg(id);
}

bool ScreenPageCanvas::OnUpdateCommand(UINT id, CommandUi* ui) {
  if (!HasDocument()) return false;
  // Starts enabled, so a handler that answers without setting the flag leaves the command enabled.
  BOOL enabled = TRUE;
  // False when neither view nor document knows the id; ui, which may be null, is filled only
  // otherwise.
  if (!m_view->OnUpdateCommand(id, &enabled) && !m_view->GetDocument()->OnUpdateCmdUi(id, &enabled)) return false;
  if (ui) {
    ui->known = true;
    ui->enabled = enabled != 0;
  }
  return true;
}
