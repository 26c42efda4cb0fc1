#include "shell/gui/WxUserInterface.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "panes/gui/PropertiesWnd.h"
#include "server/gui/JobDialog.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/OwnerDrawMenuPopup.h"

using namespace pellora::ui;

int WxUserInterface::MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) {
  long wxStyle = 0;
  switch (style & 0xF) {
    case MB_OKCANCEL: wxStyle = wxOK | wxCANCEL; break;
    case MB_YESNO: wxStyle = wxYES_NO; break;
    case MB_YESNOCANCEL: wxStyle = wxYES_NO | wxCANCEL; break;
    default: wxStyle = wxOK; break;
  }
  switch (style & 0xF0) {
    case MB_ICONERROR: wxStyle |= wxICON_ERROR; break;
    case MB_ICONQUESTION: wxStyle |= wxICON_QUESTION; break;
    case MB_ICONWARNING: wxStyle |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: wxStyle |= wxICON_INFORMATION; break;
    default: break;
  }
  wxMessageDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxString(text), wxString(caption), wxStyle);
  switch (dialog.ShowModal()) {
    case wxID_OK: return IDOK;
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    default: return IDCANCEL;
  }
}

void WxUserInterface::FlushMouseMessages() {
  // GTK delivers clicks as they come; handling what is queued now lets the
  // caller's window ignore them.
  if (wxTheApp) wxTheApp->Yield(true);
}

int WxUserInterface::RunModalJob(ModalJob& job) {
  return RunJobDialog(job, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
}

void WxUserInterface::TrackPopupMenu(const Menu& menu, int screenX, int screenY) {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  if (frame && !menu.Empty()) OwnerDrawMenuPopup::Open(frame, menu, wxPoint(screenX, screenY));
}

CVerraneView* WxUserInterface::GetActiveVerraneView() {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  CChildFrame* page = frame ? frame->GetActivePage() : nullptr;
  return page ? page->m_pVerraneView : nullptr;
}

bool WxUserInterface::OpenDocumentWindow(CDocument& document, CView* view) {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  return frame && frame->AddScreenPage(document, view) != nullptr;
}

void WxUserInterface::CloseDocumentWindow(CDocument& document) {
  if (PelloraMainFrame* frame = PelloraMainFrame::Instance()) frame->RemoveScreenPage(document);
}

namespace {
CPropertiesWnd* PropertiesPane() {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  return frame ? dynamic_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES)) : nullptr;
}
}  // namespace

PropertyGrid* WxUserInterface::GetPropertyGrid() {
  CPropertiesWnd* pane = PropertiesPane();
  return pane ? &pane->GetPropertyCtrl() : nullptr;
}

ObjectChooser* WxUserInterface::GetObjectChooser() {
  CPropertiesWnd* pane = PropertiesPane();
  return pane ? &pane->GetObjectCombo() : nullptr;
}
