/*
 * Holds the document's lifecycle and identity steps: teardown clears the shared property grid and
 * object chooser, a new document gets a fresh component list, and SetScreenInfo and SetResolution
 * store where the screen lives and how big it is. The title is rebuilt from the screen name, zoom
 * and modified mark, and the document UI is told each time. SetModifiedFlag connects the
 * framework's mark to the snapshot: clearing it takes the snapshot again when edits left it
 * behind. FillDynamicValue replaces the owned local variables from a list's rows.
 */
#include "document/VerraneDoc.h"

#include <memory>
#include <new>

#include "appbase/AppGlobals.h"
#include "appbase/CheckedFormat.h"
#include "components/ChoiceItems.h"
#include "components/UIComponentList.h"
#include "document/DocumentUi.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "xml/DynamicValue.h"

CVerraneDoc::CVerraneDoc() = default;

CVerraneDoc::~CVerraneDoc() {
  // The grid and the combo show this screen's rows and IDs: they go with it.
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) {
    if (pellora::ui::PropertyGrid* grid = ui->GetPropertyGrid()) grid->InitProperty();
    if (pellora::ui::ObjectChooser* combo = ui->GetObjectChooser()) combo->ResetContent();
  }
}

BOOL CVerraneDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  // On bad_alloc the list stays null and TRUE still comes back; the command handlers check for a
  // null list.
  delete m_pComponentList;
  m_pComponentList = nullptr;
  try {
    m_pComponentList = new CUIComponentList;
  } catch (const std::bad_alloc& e) {
    PLOG(2, "[%s:%d] %s\n", SetExceptionText(e.what()).c_str());
  }
  return TRUE;
}

void CVerraneDoc::SetScreenInfo(int projectIndex, int versionSeq, int projectSeq, int uiSeq, int uiIndex,
                                const std::wstring& versionName, const std::wstring& screenName) {
  m_nProjectIndex = projectIndex;
  m_nVersionSeq = versionSeq;
  m_nProjectSeq = projectSeq;
  m_nUISeq = uiSeq;
  m_nUIIndex = uiIndex;
  m_strVersionName = versionName;
  m_strScreenName = screenName;
  // The title is renewed last so it shows the new screen name.
  m_bScreenInfoSet = 1;
  UpdateTitle();
}

// With a record for code 3 of 1280 by 720, SetResolution(3) gives {1280, 720}; an unknown code, or
// no manager, is still stored but the previous size comes back.
CVerraneDoc::ScreenSize CVerraneDoc::SetResolution(int resolutionCode) {
  m_nResolution = resolutionCode;
  if (g_pDBManager) {
    for (const DBResolutionInfo& resolution : g_pDBManager->m_resolutions) {
      if (resolution.resolutionCode != resolutionCode) continue;
      m_nWidth = resolution.width;
      m_nHeight = resolution.height;
      break;
    }
  }
  return {m_nWidth, m_nHeight};
}

void CVerraneDoc::UpdateTitle() {
  // Screen "Main" at zoom 150 while modified gives " Main - 150% *".
  SetTitle(CheckedFormat(L" %s - %d%% %s", {m_strScreenName, m_nZoom, IsModified() ? L"*" : L""}));
  GetDocumentUi().OnTitleChanged(*this);
}

void CVerraneDoc::SetModifiedFlag(BOOL modified) {
  // The base flag is stored first so UpdateTitle's IsModified sees the new value.
  CDocument::SetModifiedFlag(modified);
  // From here the edits are told apart from the screen as it is now.
  if (!modified) CatchUpSnapshot();
  UpdateTitle();
}

void CVerraneDoc::SetScreenName(const std::wstring& name) { m_strScreenName = name; }

std::wstring CVerraneDoc::GetScreenName() const { return m_strScreenName; }

std::wstring CVerraneDoc::GetVersionName() const { return m_strVersionName; }

void CVerraneDoc::FillDynamicValue(const ListControlRows* rows) {
  if (!rows) return;
  // The vector owns its pointers: each is freed before the clear.
  for (CDynamicValue* variable : m_arrLocalVariables) delete variable;
  m_arrLocalVariables.clear();
  // The count is asked anew each round, as a list control is.
  for (int row = 0; row < rows->GetItemCount(); ++row) {
    try {
      // The unique_ptr frees the variable if push_back throws; ownership passes to the vector only
      // after it is stored. A failing row is logged and skipped, and later rows still load.
      auto variable = std::make_unique<CDynamicValue>(rows->GetItemText(row, 0), rows->GetItemText(row, 1),
                                                      rows->GetItemText(row, 2));
      m_arrLocalVariables.push_back(variable.get());
      variable.release();
    } catch (const std::exception& e) {
      PLOG(2, "[%s:%d] %s\n", SetExceptionText(e.what()).c_str());
    }
  }
}
