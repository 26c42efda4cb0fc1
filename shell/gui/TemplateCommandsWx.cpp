/*
 * Connects the template code and the frame's template, market and data manager commands to the wx
 * main window. FrameTemplateWindows carries out the template code's requests on the project and
 * resource panes, looking each pane up anew on every call, so a request made while a pane is
 * missing does nothing. InstallTemplateCommands installs one such object and stores three lambdas
 * in the core frame's dialog table. The upload lambda checks the active screen document, runs the
 * template dialog and saves the template; the market lambda hands back the chosen template seq;
 * the data manager lambda opens the board site for the selected app.
 */
#include "shell/gui/TemplateCommandsWx.h"

#include "dialogs/core/TemplateDlg.h"
#include "dialogs/core/WebPageDialogs.h"
#include "dialogs/gui/TemplateDlgWx.h"
#include "document/ScreenTextCheck.h"
#include "document/TemplateService.h"
#include "document/VerraneDoc.h"
#include "panes/core/ProjectWnd.h"
#include "panes/core/ResourceWnd.h"
#include "panes/gui/ProjectWndWx.h"
#include "panes/gui/ResourceWndWx.h"
#include "platform/ui.h"
#include "server/ProjectTreeItemData.h"
#include "shell/core/MainFrame.h"
#include "shell/gui/MainFrameWx.h"
#include "shell/gui/WebPageDialogsWx.h"

namespace {

// Null until the project pane exists, so every caller checks before using it.
CProjectWnd* Apps(PelloraMainFrame& frame) {
  CProjectWndWx* pane = frame.GetProjectPane();
  return pane ? &pane->Core() : nullptr;
}

CResourceWnd* Resources(PelloraMainFrame& frame) {
  CResourceWndWx* pane = frame.GetResourcePane();
  return pane ? &pane->Core() : nullptr;
}

// Null when no page is active or when the page's document is not a screen document.
CVerraneDoc* ActiveScreenDocument(PelloraMainFrame& frame) {
  CChildFrame* page = frame.GetActivePage();
  return page ? dynamic_cast<CVerraneDoc*>(page->GetDocument()) : nullptr;
}

class FrameTemplateWindows : public TemplateWindows {
 public:
  explicit FrameTemplateWindows(PelloraMainFrame& frame) : m_frame(frame) {}

  void SaveActiveScreen(CVerraneDoc& document) override { m_frame.Core().OnRibbonSave(); }
  void AddCreatedScreenItem(int versionSeq) override {
    if (CProjectWnd* apps = Apps(m_frame)) apps->AddCreatedScreenItem(versionSeq);
  }
  void RemoveScreen(int versionSeq, int uiSeq) override {
    if (CProjectWnd* apps = Apps(m_frame)) apps->RemoveScreenItem(versionSeq, uiSeq);
  }
  void RefreshSelectedAppResources(int projectSeq) override {
    if (CResourceWnd* resources = Resources(m_frame)) resources->RefreshAppResources(projectSeq);
  }
  // Refreshes exactly as RefreshSelectedAppResources does, through the same resource pane call.
  void RefreshResourceTree(int projectSeq) override {
    if (CResourceWnd* resources = Resources(m_frame)) resources->RefreshAppResources(projectSeq);
  }

 private:
  PelloraMainFrame& m_frame;
};

// The seq of the app at or above the selected tree node; 0 without one.
int SelectedAppSeq(PelloraMainFrame& frame) {
  CProjectWnd* apps = Apps(frame);
  if (!apps) return 0;
  HTREEITEM item = nullptr;
  const ProjectTreeItemData* app = apps->GetTree().GetSelectedNodeOfType(&item, NODE_APP);
  // A selected app node whose server seq is 12 gives 12; a seq of 0 or below, or no app node at
  // all, gives 0.
  return app && app->nServerSeq > 0 ? app->nServerSeq : 0;
}

}  // namespace

void InstallTemplateCommands(PelloraMainFrame& frame) {
  // Each install deletes the previous object and replaces it, so calling this again leaves one set
  // of windows in place.
  static FrameTemplateWindows* windows = nullptr;
  delete windows;
  windows = new FrameTemplateWindows(frame);
  SetTemplateWindows(windows);

  pellora::shell::CMainFrame& core = frame.Core();
  // The frame is captured by reference: it has to outlive the core's dialog table, which keeps
  // these lambdas.
  core.m_dialogs.templateUpload = [&frame] {
    CVerraneDoc* document = ActiveScreenDocument(frame);
    // Before the dialog stores anything of the template: the package
    // carries the screen's text and its pictures and media.
    if (!document || !AcceptScreenText(*document) || !document->CheckTemplateResources()) return;
    TemplateDlg dialog;
    if (RunTemplateDialog(dialog, &frame) != pellora::ui::IDOK) return;
    // The dialog may have run long: the page could have gone meanwhile.
    if (ActiveScreenDocument(frame) == document) document->SaveTemplate(dialog.m_nTemplateSeq);
  };
  core.m_dialogs.templateView = [&frame](int* templateSeq) {
    TemplateViewDlg dialog;
    if (RunTemplateViewDialog(dialog, &frame) != pellora::ui::IDOK) return false;
    *templateSeq = dialog.m_nTemplateSeq;
    return true;
  };
  core.m_dialogs.dataManager = [&frame] {
    BoardManagerDlg dialog;
    dialog.m_nProjectSeq = SelectedAppSeq(frame);
    RunBoardManagerDialog(dialog, &frame);
  };
}
