/*
 * Carries out the core's UserInterface calls with wx. Message boxes are translated from the core's
 * style bits into a wxMessageDialog whose buttons carry the program's own labels. Modal dialogs
 * are dispatched by template id to the matching wx runner. Document windows, panes, the properties
 * grid and the clipboard are reached through the main frame singleton or WxClipboard. Every modal
 * window gets ModalParent as its owner. Once termination has been requested, boxes and dialogs
 * give their "change nothing" answer without showing.
 */
#include "shell/gui/WxUserInterface.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "appbase/LangString.h"
#include "dialogs/core/ExternalApiDlg.h"
#include "dialogs/core/ImageListDlg.h"
#include "dialogs/gui/ExternalApiDlgWx.h"
#include "dialogs/gui/FileChooserWx.h"
#include "dialogs/gui/ImageListDlgWx.h"
#include "panes/gui/ProjectWndWx.h"
#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/ResourceWndWx.h"
#include "platform/process.h"
#include "server/gui/JobDialog.h"
#include "shell/core/FirstRunGuide.h"
#include "shell/core/LoginDlg.h"
#include "shell/gui/FirstRunGuideWx.h"
#include "shell/gui/LeftControlFilter.h"
#include "shell/gui/LoginDialogWx.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/WxClipboard.h"
#include "shell/gui/OwnerDrawMenuPopup.h"
#include "shell/gui/TerminateRequest.h"
#include "works/DBActionDlg.h"
#include "works/ShowScriptDlg.h"
#include "works/VariableManagerDlg.h"
#include "works/WorkManagerDlg.h"
#include "works/WorkSetDlg.h"
#include "works/gui/DBActionDialog.h"
#include "works/gui/ShowScriptDialog.h"
#include "works/gui/VariableManagerDialog.h"
#include "works/gui/WorkManagerDialog.h"
#include "works/gui/WorkSetDialog.h"

using namespace pellora::ui;

namespace {

// The owner of a new modal window: the topmost shown modal dialog (a box
// shown from a dialog belongs to it), else the main window.
wxWindow* ModalParent() {
  // The main window is the fallback; each shown modal dialog found in the top-level list replaces
  // it, so the last one in the list wins.
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsShown() && dialog->IsModal()) parent = dialog;
  }
  return parent;
}

// What a box answers when the program is ending: nobody is there to choose,
// so the choice that changes nothing.
int UnansweredBoxResult(UINT style) {
  // The low four bits select the set of buttons. OK/Cancel and Yes/No/Cancel answer Cancel, Yes/No
  // answers No, and anything else answers OK.
  switch (style & 0xF) {
    case MB_OKCANCEL: case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
  }
}

}  // namespace

int WxUserInterface::MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) {
  long wxStyle = 0;
  switch (style & 0xF) {
    case MB_OKCANCEL: wxStyle = wxOK | wxCANCEL; break;
    case MB_YESNO: wxStyle = wxYES_NO; break;
    case MB_YESNOCANCEL: wxStyle = wxYES_NO | wxCANCEL; break;
    default: wxStyle = wxOK; break;
  }
  // The second button becomes the default. For OK/Cancel that button is Cancel; for the Yes/No
  // sets it is No.
  if (style & MB_DEFBUTTON2) wxStyle |= (style & 0xF) == MB_OKCANCEL ? wxCANCEL_DEFAULT : wxNO_DEFAULT;
  // The next four bits select the icon; a value not listed here leaves the box without one.
  switch (style & 0xF0) {
    case MB_ICONERROR: wxStyle |= wxICON_ERROR; break;
    case MB_ICONQUESTION: wxStyle |= wxICON_QUESTION; break;
    case MB_ICONWARNING: wxStyle |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: wxStyle |= wxICON_INFORMATION; break;
    default: break;
  }
  // Checked before the box is shown, so nothing appears once termination has been requested.
  if (IsTerminationRequested()) return UnansweredBoxResult(style);
  wxMessageDialog dialog(ModalParent(), wxString(text), wxString(caption), wxStyle);
  // The buttons speak the program's language: the table's OK, Yes, No, Cancel.
  const wxString ok(LoadLangString(7420)), yes(LoadLangString(7421)), no(LoadLangString(7422)),
      cancel(LoadLangString(7423));
  switch (style & 0xF) {
    case MB_OKCANCEL: dialog.SetOKCancelLabels(ok, cancel); break;
    case MB_YESNO: dialog.SetYesNoLabels(yes, no); break;
    case MB_YESNOCANCEL: dialog.SetYesNoCancelLabels(yes, no, cancel); break;
    default: dialog.SetOKLabel(ok); break;
  }
  const int answer = dialog.ShowModal();
  // Checked again because RequestTermination answers shown boxes with Cancel. Without this check,
  // a Yes/No box cancelled that way would return IDCANCEL instead of IDNO.
  if (IsTerminationRequested()) return UnansweredBoxResult(style);
  // Any other answer, such as the dialog being closed, counts as IDCANCEL.
  switch (answer) {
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
  return RunJobDialog(job, ModalParent());
}

bool WxUserInterface::IsLeftControlDown() { return IsLeftControlKeyDown(); }

// Termination gives IDCANCEL without showing anything. An id this switch does not know gives -1.
int WxUserInterface::RunModalDialog(ModalDialog& dialog) {
  if (IsTerminationRequested()) return IDCANCEL;
  switch (dialog.GetTemplateId()) {
    // Each static_cast is valid only because a dialog's template id matches its class.
    case CLoginDlg::IDD: return RunLoginDialog(static_cast<CLoginDlg&>(dialog), ModalParent());
    case TransparentDlg::IDD: return RunTransparentDialog(static_cast<TransparentDlg&>(dialog), ModalParent());
    case InformationDlg::IDD: return RunInformationDialog(static_cast<InformationDlg&>(dialog), ModalParent());
    case CExternalApiDlg::IDD: return RunExternalApiDialog(static_cast<CExternalApiDlg&>(dialog), ModalParent());
    case CImageListDlg::IDD: return RunImageListDialog(static_cast<CImageListDlg&>(dialog), ModalParent());
    case DBActionDlg::IDD: return RunDBActionDialog(static_cast<DBActionDlg&>(dialog), ModalParent());
    case WorkSetDlg::IDD: return RunWorkSetDialog(static_cast<WorkSetDlg&>(dialog), ModalParent());
    case ShowScriptDlg::IDD: return RunShowScriptDialog(static_cast<ShowScriptDlg&>(dialog), ModalParent());
    case WorkManagerDlg::IDD: return RunWorkManagerDialog(static_cast<WorkManagerDlg&>(dialog), ModalParent());
    case VariableManagerDlg::IDD:
      return RunVariableManagerDialog(static_cast<VariableManagerDlg&>(dialog), ModalParent());
    default: return -1;
  }
}

bool WxUserInterface::OpenInBrowser(const std::string& address) { return pellora::process::OpenAddress(address); }

bool WxUserInterface::PickComponentImages(int componentType, int* firstImageNumber, int* secondImageNumber) {
  return pellora::dialogs::PickComponentImages(componentType, firstImageNumber, secondImageNumber);
}

bool WxUserInterface::ChooseFilesToOpen(const std::wstring& filter, std::vector<std::string>* paths,
                                        std::vector<std::wstring>* names) {
  return RunOpenFilesChooser(ModalParent(), filter, paths, names);
}

void WxUserInterface::TrackPopupMenu(const Menu& menu, int screenX, int screenY) {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  // Nothing opens when there is no main frame or when the menu is empty.
  if (frame && !menu.Empty()) OwnerDrawMenuPopup::Open(frame, menu, wxPoint(screenX, screenY));
}

CVerraneView* WxUserInterface::GetActiveVerraneView() {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  CChildFrame* page = frame ? frame->GetActivePage() : nullptr;
  // Null when no page is active.
  return page ? page->m_pVerraneView : nullptr;
}

bool WxUserInterface::OpenDocumentWindow(CDocument& document, CView* view) {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  // True only when the frame exists and has added a page for the document.
  return frame && frame->AddScreenPage(document, view) != nullptr;
}

bool WxUserInterface::IsLeftShiftDown() { return IsLeftShiftKeyDown(); }

void WxUserInterface::ActivateDocumentWindow(CDocument& document) {
  if (PelloraMainFrame* frame = PelloraMainFrame::Instance()) frame->ActivateScreenPage(document);
}

void WxUserInterface::CloseDocumentWindow(CDocument& document) {
  if (PelloraMainFrame* frame = PelloraMainFrame::Instance()) frame->RemoveScreenPage(document);
}

namespace {
CPropertiesWnd* PropertiesPane() {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  // The dynamic_cast gives null when the properties slot holds some other kind of pane.
  return frame ? dynamic_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES)) : nullptr;
}
}  // namespace

PropertyGrid* WxUserInterface::GetPropertyGrid() {
  CPropertiesWnd* pane = PropertiesPane();
  return pane ? &pane->GetPropertyCtrl() : nullptr;
}

// --- The resource pane ---
void WxUserInterface::AddImageResource() {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  // Does nothing while the main frame or the resource pane is missing.
  if (CResourceWndWx* pane = frame ? frame->GetResourcePane() : nullptr) pane->Core().AddImage();
}

ObjectChooser* WxUserInterface::GetObjectChooser() {
  CPropertiesWnd* pane = PropertiesPane();
  return pane ? &pane->GetObjectCombo() : nullptr;
}

void WxUserInterface::RenameProjectTreeScreen(int versionSeq, int uiSeq, const std::wstring& name) {
  PelloraMainFrame* frame = PelloraMainFrame::Instance();
  if (CProjectWndWx* pane = frame ? frame->GetProjectPane() : nullptr)
    pane->Core().RenameScreenItem(versionSeq, uiSeq, name);
}

// --- The component clipboard ---
void WxUserInterface::EmptyClipboard() { pellora::shell::EmptyWxClipboard(); }

// Each block becomes one clipboard format named after the block, which is what
// ListClipboardFormats and ReadClipboardBlock find again.
bool WxUserInterface::PutClipboardBlocks(const std::vector<pellora::ui::ClipboardBlock>& blocks) {
  return pellora::shell::PutWxClipboardBlocks(blocks);
}

std::vector<std::string> WxUserInterface::ListClipboardFormats() { return pellora::shell::ListWxClipboardFormats(); }

bool WxUserInterface::ReadClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes) {
  return pellora::shell::ReadWxClipboardBlock(name, bytes);
}
