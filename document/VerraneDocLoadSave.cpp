// The screen on the service: loaded and snapshotted, asked about and saved
// with its works and scripts, and compared with its snapshot.

#include <string_view>

#include <new>
#include <utility>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/ScreenTextCheck.h"
#include "document/ScriptNamedIds.h"
#include "document/TemplateService.h"
#include "document/VerraneDoc.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/ScriptedScreen.h"
#include "works/UnreadDbDefinitions.h"
#include "xml/Parser.h"
#include "xml/XmlStructure.h"

namespace {

constexpr UINT kAskSaveId = 8043;
constexpr UINT kSaveFailedId = 8044;
constexpr UINT kUserScriptNotWholeId = 9107;
constexpr UINT kWorksNotWholeId = 9108;

// The UITEMPLATE element, as the document's structure has it; empty
// without a whole one.
std::wstring_view UITemplatePart(std::wstring_view text) {
  XmlElementSpan span;
  if (!FindXmlElement(text, L"UITEMPLATE", &span) || !span.ended) return {};
  return text.substr(span.start, span.end - span.start);
}

// The fetched text in the log, as the load's own line. Without a log the
// whole screen is not converted for nothing.
void LogScreenText(const std::wstring& xml, int line) {
  if (!g_hLog) return;
  SetLog(g_hLog, 2, "[%s:%d] [INFO] XML===>\n%s\n", "CVerraneDoc::LoadXml", line,
         pellora::codepage::WideToUtf8(xml).c_str());
}

// The end of both saves: the modified mark cleared, or the failure logged
// under the caller's name and told.
BOOL EndSave(CVerraneDoc& doc, bool saved, const char* caller) {
  if (!saved) {
    SetLog(g_hLog, 1, "[%s:%d] [ERROR] 데이타 저장 실패\n", caller, __LINE__);
    pellora::ui::AfxMessageBox(LoadLangString(kSaveFailedId), pellora::ui::MB_ICONINFORMATION);
    return FALSE;
  }
  doc.SetModifiedFlag(FALSE);
  return TRUE;
}

}  // namespace

BOOL CVerraneDoc::LoadXml() {
  if (!m_strTemplateScreenXml.empty()) {
    LoadTemplateScreen();
    return TRUE;
  }
  bool loaded = false;
  std::wstring xml = LoadScreenXml(m_nProjectSeq, m_nVersionSeq, m_nUISeq, m_nResolution, &loaded);
  if (!loaded) {
    // A refused load is no empty screen: saving it would wipe the stored one.
    m_bLoadRefused = TRUE;
    if (g_pDBManager) g_pDBManager->ShowErrorMessage();
    return FALSE;
  }
  m_bLoadRefused = FALSE;
  m_bHasStoredCopy = !xml.empty();
  // Told while nothing is changed yet (the works read, none taken): a save
  // keeps the stored text.
  ReadScreenText(std::move(xml), [](bool scriptWhole, bool worksWhole) {
    if (!scriptWhole) pellora::ui::AfxMessageBox(LoadLangString(kUserScriptNotWholeId));
    if (!worksWhole) pellora::ui::AfxMessageBox(LoadLangString(kWorksNotWholeId));
  });
  return TRUE;
}

void CVerraneDoc::ReadScreenText(std::wstring xml, const std::function<void(bool scriptWhole, bool worksWhole)>& told) {
  m_toldLosses.BeginRead({m_nProjectSeq, m_nVersionSeq, m_nUISeq, m_nResolution});
  // Reading the stored works also mends another writer's open CDATA
  // section, which would swallow the components.
  RecordWorks::ParseStoredWorks(xml, g_pDBManager, m_nProjectSeq, m_nVersionSeq, m_nUISeq, told);
  // Logged as the load's own line: this is its second half.
  LogScreenText(xml, __LINE__);
  CParser parser;
  parser.LoadXml(std::move(xml), this);
  if (m_pComponentList) TellIdsTheScriptCannotName(*m_pComponentList);
  if (g_pDBManager) TellWorksWithUnreadDbDefinitions(WorksOf(*g_pDBManager), m_nProjectSeq, m_nVersionSeq, m_nUISeq);
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) {
    if (pellora::ui::ObjectChooser* combo = ui->GetObjectChooser()) combo->RefreshComponentList();
  }
  // The screen as written now, not the text read: the stored text may say
  // the same another way. Written where the text read lay, it takes no
  // fresh room of a whole screen.
  m_strSnapshot = parser.ScreenXmlInReadRoom(this);
  m_bSnapshotBehind = false;
}

void CVerraneDoc::LoadTemplateScreen() {
  // The stored screen is fetched as for any load; the template replaces it.
  GetTemplateService().RunJob(
      TemplateJob{DBREQ_UI_LOAD}.Int(m_nProjectSeq).Int(m_nVersionSeq).Int(m_nUISeq).Int(m_nResolution));
  m_bLoadRefused = FALSE;
  const int width = m_pComponentList ? m_pComponentList->screenWidth : m_nWidth;
  const int height = m_pComponentList ? m_pComponentList->screenHeight : m_nHeight;
  delete m_pComponentList;
  m_pComponentList = nullptr;
  try {
    m_pComponentList = new CUIComponentList;
    m_pComponentList->screenWidth = width;
    m_pComponentList->screenHeight = height;
  } catch (const std::bad_alloc& e) {
    SetLog(g_hLog, 2, "[%s:%d] %s\n", "CVerraneDoc::LoadXml", __LINE__, SetExceptionText(e.what()).c_str());
  }
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (ui) {
    if (pellora::ui::PropertyGrid* grid = ui->GetPropertyGrid()) grid->InitProperty();
    if (pellora::ui::ObjectChooser* combo = ui->GetObjectChooser()) combo->ResetContent();
  }
  std::wstring xml = m_strTemplateScreenXml;
  RecordWorks::ReplaceWorksOfUI(xml, g_pDBManager, m_nProjectSeq, m_nVersionSeq, m_nUISeq);
  LogScreenText(xml, __LINE__);
  CParser parser;
  parser.LoadXml(xml, this);
  RemapWorkPageMoves();
  RemapWorkGlobalVariables();
  RemapWorkTables();
  std::wstring text = RecordWorks::ReplaceUserScript(xml, L"", m_strTemplateUserScript);
  if (!text.empty()) {
    RecordWorks::UpdateXmlVersion(text);
    // As every other upload of a screen: nothing an XML reader would refuse.
    std::vector<XmlOwnedCharacters> dropped;
    const std::string ansi = ScreenUploadBytes(text, dropped);
    const TemplateJobResult saved = GetTemplateService().RunJob(TemplateJob{DBREQ_UI_SAVE}
                                                                    .Int(m_nProjectSeq)
                                                                    .Int(m_nVersionSeq)
                                                                    .Int(m_nUISeq)
                                                                    .Int(m_nResolution)
                                                                    .Text(ansi)
                                                                    .Int(static_cast<int>(ansi.size())));
    if (saved.result != 1) {
      SetLog(g_hLog, 1, "[ERROR] 데이타 저장 실패");
    } else {
      m_bHasStoredCopy = true;
      // The template's text is what this screen now holds: a read of its own.
      m_toldLosses.BeginRead({m_nProjectSeq, m_nVersionSeq, m_nUISeq, m_nResolution});
      m_toldLosses.Tell(dropped);
    }
  }
  if (ActiveCanvas* canvas = GetActiveCanvas()) {
    canvas->SetFullScreen(m_bFullScreen);
    canvas->RecalcLayout();
    canvas->Invalidate();
  }
  m_strTemplatePackage.clear();
  m_strTemplateDescriptor.clear();
  m_strTemplateUserScript.clear();
  m_strTemplateScreenXml.clear();
  ReleaseTemplateBuffers();
  if (ui) {
    if (pellora::ui::ObjectChooser* combo = ui->GetObjectChooser()) combo->RefreshComponentList();
  }
  m_strSnapshot = CParser::ScreenXml(this);
  m_bSnapshotBehind = false;
}

bool CVerraneDoc::HasUITemplateChanged() {
  std::wstring current = CParser::ScreenXml(this);
  m_bSnapshotBehind = false;
  if (UITemplatePart(current) == UITemplatePart(m_strSnapshot)) return false;
  m_strSnapshot = std::move(current);
  return true;
}

void CVerraneDoc::OnScreenEdited(ScreenEdit edit) {
  // The snapshot is what the next edit that cannot say is compared with:
  // the screen as it was at the last edit. While the document is marked
  // that comparison decides nothing, so the snapshot is taken again only
  // when the mark is cleared (CatchUpSnapshot), and an edit costs what it
  // touched.
  if (IsModified()) {
    if (edit != ScreenEdit::Unchanged) m_bSnapshotBehind = true;
    if (edit == ScreenEdit::Changed) SetModifiedFlag(TRUE);
    return;
  }
  switch (edit) {
    case ScreenEdit::Unchanged: return;
    case ScreenEdit::Changed:
      m_bSnapshotBehind = true;
      SetModifiedFlag(TRUE);
      return;
    case ScreenEdit::Unknown:
      if (HasUITemplateChanged()) SetModifiedFlag(TRUE);
      return;
  }
}

void CVerraneDoc::CatchUpSnapshot() {
  if (!m_bSnapshotBehind) return;
  m_bSnapshotBehind = false;
  m_strSnapshot = CParser::ScreenXml(this);
}

bool CVerraneDoc::SaveScreen() {
  if (m_bLoadRefused || !g_pDBManager) return false;
  CDBManager& db = *g_pDBManager;
  std::wstring xml = CParser::ScreenXml(this);
  m_strUserScript.clear();
  bool loaded = false;
  std::wstring stored = LoadScreenXml(m_nProjectSeq, m_nVersionSeq, m_nUISeq, m_nResolution, &loaded);
  // Without the stored copy the user script and the works would be lost;
  // a screen the service holds cannot have become one never saved.
  if (!loaded || (m_bHasStoredCopy && stored.empty())) return false;
  if (!stored.empty()) m_strUserScript = RecordWorks::ExtractUserScript(stored);
  RecordWorks(db).TakeWorksFrom(stored, m_nProjectSeq, m_nVersionSeq, m_nUISeq);
  if (!RecordWorks(db).BuildWorkManagerSection(xml, m_nProjectSeq, m_nVersionSeq, m_nUISeq)) return false;
  if (!BuildScreenScriptSection(db, xml, m_nProjectSeq, m_nVersionSeq, m_nUISeq, m_strUserScript)) return false;
  if (RecordWorks(db).SaveXML(m_nProjectSeq, m_nVersionSeq, m_nUISeq, m_nResolution, xml) == 0) return false;
  m_bHasStoredCopy = true;
  NoteScreenStored();
  return true;
}

BOOL CVerraneDoc::SaveModified() {
  switch (AskSaveModified()) {
    case SaveAnswer::Go: return TRUE;
    case SaveAnswer::Discard: DiscardChanges(); return TRUE;
    case SaveAnswer::Cancel: break;
  }
  return FALSE;
}

CDocument::SaveAnswer CVerraneDoc::AskSaveModified() {
  // Logged under the name of the question, whichever way it is asked.
  constexpr const char* kName = "CVerraneDoc::SaveModified";
  PLOG_PLAIN(2, "[%s:%d]\n", kName, __LINE__);
  // A screen whose load was refused holds nothing of the user's.
  if (!IsModified() || m_bLoadRefused) {
    PLOG_PLAIN(2, "[%s:%d] [INFO] 수정된 내용이 존재하지 않음.\n", kName, __LINE__);
    return SaveAnswer::Go;
  }
  // Several screens may be asked in one round: the question is about the one on show.
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) ui->ActivateDocumentWindow(*this);
  const int answer = pellora::ui::AfxMessageBox(LoadLangString(kAskSaveId),
                                                pellora::ui::MB_YESNOCANCEL | pellora::ui::MB_ICONQUESTION);
  if (answer == pellora::ui::IDYES) {
    if (!AcceptScreenText(*this)) return SaveAnswer::Cancel;  // told; nothing sent, still modified
    return EndSave(*this, SaveScreen(), kName) ? SaveAnswer::Go : SaveAnswer::Cancel;
  }
  if (answer == pellora::ui::IDNO) return SaveAnswer::Discard;
  PLOG_PLAIN(2, "[%s:%d] [INFO] 사용자가 취소함.\n", kName, __LINE__);
  return SaveAnswer::Cancel;
}

BOOL CVerraneDoc::SaveNotMessageBoxModified() {
  if (!AcceptScreenText(*this)) return FALSE;  // told; nothing sent, still modified
  return EndSave(*this, SaveScreen(), "CVerraneDoc::SaveNotMessageBoxModified");
}
