// The works of a screen on the service: the stored document is fetched and
// sent back whole, each time through a job of the progress dialog.

#include <vector>

#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "platform/codepage.h"
#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/ScriptedScreen.h"
#include "works/ToldCharacterLosses.h"
#include "works/WorkText.h"
#include "xml/ScreenXmlValues.h"
#include "xml/XmlStructure.h"

namespace {

constexpr UINT kSaveFailedId = 8044;

std::function<std::tm()>& VersionClock() {
  static std::function<std::tm()> clock;
  return clock;
}

std::tm LocalNow() {
  if (VersionClock()) return VersionClock()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

bool HasWorksOfScreen(const WorksTable& works, int projectSeq, int versionSeq, int uiSeq) {
  for (const WorkRecord& w : works)  // deleted entries count: the screen was read
    if (w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq) return true;
  return false;
}

}  // namespace

void SetVersionClock(std::function<std::tm()> clock) { VersionClock() = std::move(clock); }

std::wstring LoadScreenXml(int projectSeq, int versionSeq, int uiSeq, int resolution, bool* loaded) {
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_UI_LOAD;
  job.InitParams();
  job.AddParamInt(projectSeq);
  job.AddParamInt(versionSeq);
  job.AddParamInt(uiSeq);
  job.AddParamInt(resolution);
  const bool ran = job.DoModal() != -1;
  if (loaded) *loaded = ran && job.m_nResult == 1;
  return job.TakeResultString();
}

void RecordWorks::UpdateXmlVersion(std::wstring& xml) {
  const std::wstring stamp = FormatVersionStamp(LocalNow());
  // The first VERSION element as the document's structure has it: one in
  // a script or a comment is none. An empty-element tag has no text to stamp.
  XmlElementSpan version;
  if (!FindXmlElement(xml, L"VERSION", &version) || !version.ended || version.contentEnd == version.end) return;
  xml.replace(version.contentStart, version.contentEnd - version.contentStart, stamp);
}

int RecordWorks::SaveXML(int projectSeq, int versionSeq, int uiSeq, int resolution, const std::wstring& xml) {
  std::vector<XmlOwnedCharacters> dropped;
  const std::string ansi = ScreenUploadBytes(xml, dropped);
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_UI_SAVE;
  job.InitParams();
  job.AddParamInt(projectSeq);
  job.AddParamInt(versionSeq);
  job.AddParamInt(uiSeq);
  job.AddParamInt(resolution);
  job.AddParamString(ansi.c_str());
  job.AddParamInt(static_cast<int>(ansi.size()));
  const bool ran = job.DoModal() != -1;
  if (ran && job.m_nResult == 1) {
    TellUploadLosses({projectSeq, versionSeq, uiSeq, resolution}, dropped);
    return 1;
  }
  // Logged under the service call's own name, as every save failure is.
  PLOG_PLAIN(1, "[%s:%d] [ERROR] 데이타 저장 실패\n", "CDBManager::SaveXML", __LINE__);
  return 0;
}

int RecordWorks::UpdateVersionAndSaveXML(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq,
                                        int resolution) {
  UpdateXmlVersion(xml);
  return SaveXML(projectSeq, versionSeq, uiSeq, resolution, xml);
}

std::wstring RecordWorks::LoadUserScript(int projectSeq, int versionSeq, int uiSeq, int resolution, bool* loaded) {
  const std::wstring xml = LoadScreenXml(projectSeq, versionSeq, uiSeq, resolution, loaded);
  if (xml.empty()) return {};
  return ExtractUserScript(xml);
}

bool RecordWorks::LoadWorks(int projectSeq, int versionSeq, int uiSeq, int resolution) {
  if (HasWorksOfScreen(m_works, projectSeq, versionSeq, uiSeq)) return true;
  bool loaded = false;
  std::wstring xml = LoadScreenXml(projectSeq, versionSeq, uiSeq, resolution, &loaded);
  if (!loaded) return false;
  ParseStoredWorks(xml, &m_db, projectSeq, versionSeq, uiSeq);
  return true;
}

void RecordWorks::TakeWorksFrom(std::wstring& storedXml, int projectSeq, int versionSeq, int uiSeq) {
  if (HasWorksOfScreen(m_works, projectSeq, versionSeq, uiSeq)) return;
  ParseStoredWorks(storedXml, &m_db, projectSeq, versionSeq, uiSeq);
}

bool BeginScreenWorksSave(CDBManager& db, ScreenWorksSave& save) {
  bool loaded = false;
  save.xml = LoadScreenXml(save.projectSeq, save.versionSeq, save.uiSeq, save.resolution, &loaded);
  if (loaded) {
    // One fetch serves both (a large screen on a slow link costs a load
    // each); the script first, as reading the works cuts them out.
    if (!save.xml.empty()) save.userScript = RecordWorks::ExtractUserScript(save.xml);
    RecordWorks::ParseStoredWorks(save.xml, &db, save.projectSeq, save.versionSeq, save.uiSeq);
  }
  if (!loaded) {
    // An unanswered load must not pass for an empty screen: saving now
    // would replace the stored works and user script.
    db.ShowErrorMessage();
    return false;
  }
  return true;
}

bool FinishScreenWorksSave(CDBManager& db, ScreenWorksSave& save) {
  // Both sections are rebuilt in the fetched text itself: a save that
  // fails is begun anew, so no copy of the whole text is kept aside.
  if (!RecordWorks(db).BuildWorkManagerSection(save.xml, save.projectSeq, save.versionSeq, save.uiSeq) ||
      !BuildScreenScriptSection(db, save.xml, save.projectSeq, save.versionSeq, save.uiSeq, save.userScript)) {
    // No stored document to put the works into (never saved, or damaged).
    pellora::ui::AfxMessageBox(LoadLangString(kSaveFailedId));
    return false;
  }
  if (RecordWorks(db).UpdateVersionAndSaveXML(save.xml, save.projectSeq, save.versionSeq, save.uiSeq, save.resolution) == 1) {
    WorksOf(db).NoteStored(save.projectSeq, save.versionSeq, save.uiSeq);
    return true;
  }
  // The user learns that the service does not hold the change.
  pellora::ui::AfxMessageBox(LoadLangString(kSaveFailedId));
  return false;
}
