/*
 * Answers questions about the open documents of a screen and about its other resolutions.
 * Documents come from the document template's list. Two documents are the same screen when
 * project, version and UI sequence all match, so they can differ only by resolution. ID questions
 * search each component and its direct children. OtherResolutionHasId first asks the open sibling
 * documents in memory, then, while signed in, loads and parses each stored resolution that is not
 * open. MarkOtherResolutions flags the open siblings modified.
 */
#include "document/ScreenDocuments.h"

#include <algorithm>
#include <new>
#include <vector>

#include "appbase/DocTemplate.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "server/DBErrorCode.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "server/ProjectJobs.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

// Unlike FindInList, the children of every component type are searched, not only those of Lists,
// one level deep; a null list gives false.
bool ListHasId(const CUIComponentList* list, const std::wstring& id) {
  if (!list) return false;
  for (const CUIComponent* component : list->components) {
    if (!component) continue;
    if (component->ID == id) return true;
    for (const CUIComponent* cell : component->children)
      if (cell && cell->ID == id) return true;
  }
  return false;
}

// Resolution is not compared, so the documents of one screen at two resolutions match each other.
bool SameScreen(const CVerraneDoc& a, const CVerraneDoc& b) {
  return a.m_nProjectSeq == b.m_nProjectSeq && a.m_nVersionSeq == b.m_nVersionSeq && a.m_nUISeq == b.m_nUISeq;
}

// The resolutions the service stores the screen at, false when it did not
// answer; the app panel's list (the selected screen's) is left as it was.
bool StoredResolutions(CDBManager& db, const CVerraneDoc& doc, std::vector<int>& stored) {
  // The job overwrites the manager's shared resolution list, so the app panel's copy is kept here
  // and put back afterwards, whether or not the job succeeds.
  std::vector<int> panels = db.m_uiResolutions;
  // A list without rows (a screen never saved) fails the call with no code.
  db.m_nLastError = DB_UNKNOWN_ERROR;
  const bool listed = RunProjectJob(DBREQ_UI_RESOLUTION_LIST, {doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq});
  // A failed job still counts as an answer when it left the error at 0, the case of a list without
  // rows. Setting the error beforehand stops a 0 left by an earlier call from passing.
  const bool answered = listed || db.m_nLastError == 0;
  // The stored list is filled only on success; an answered empty list leaves it as the caller
  // passed it.
  if (listed) stored = db.m_uiResolutions;
  db.m_uiResolutions = std::move(panels);
  return answered;
}

// A load failure or a failed allocation gives kUnknown, an empty stored text gives kNo, and any
// other text is parsed into a throwaway screen and searched.
IdElsewhere StoredCopyHasId(const CVerraneDoc& doc, int resolution, const std::wstring& id) {
  bool loaded = false;
  std::wstring xml = LoadScreenXml(doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq, resolution, &loaded);
  if (!loaded) return IdElsewhere::kUnknown;
  if (xml.empty()) return IdElsewhere::kNo;
  // Another writer's open script section would hide the components.
  RecordWorks::MendScriptSection(xml);
  CScreenData screen;
  screen.m_pComponentList = new (std::nothrow) CUIComponentList;
  if (!screen.m_pComponentList) return IdElsewhere::kUnknown;
  CParser parser;
  parser.LoadXml(xml, &screen);
  return ListHasId(screen.m_pComponentList, id) ? IdElsewhere::kYes : IdElsewhere::kNo;
}

}  // namespace

// The first match in the order of the first template wins; a negative uiSeq returns null without
// searching.
CVerraneDoc* FindScreenDocument(int uiSeq, int resolution) {
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  if (!docTemplate || uiSeq < 0) return nullptr;
  for (CDocument* document : docTemplate->GetDocuments()) {
    auto* screen = dynamic_cast<CVerraneDoc*>(document);
    if (screen && screen->m_nUISeq == uiSeq && screen->m_nResolution == resolution) return screen;
  }
  return nullptr;
}

// An empty ID is always kNo. The list of open resolutions starts with the document's own, so its
// stored copy is never reloaded. Each open sibling adds its resolution after it is searched.
// Signed out, only the open documents count. For example, with the screen open at resolutions 0
// and 1 and stored at 0, 1 and 2, only the copy at 2 is fetched.
IdElsewhere OtherResolutionHasId(const CVerraneDoc& doc, const std::wstring& id) {
  if (id.empty()) return IdElsewhere::kNo;
  std::vector<int> open = {doc.m_nResolution};
  if (CDocTemplate* docTemplate = doc.GetDocTemplate()) {
    for (CDocument* document : docTemplate->GetDocuments()) {
      const auto* other = dynamic_cast<const CVerraneDoc*>(document);
      if (!other || other == &doc || !SameScreen(*other, doc)) continue;
      if (ListHasId(other->m_pComponentList, id)) return IdElsewhere::kYes;
      open.push_back(other->m_nResolution);
    }
  }
  if (!g_pDBManager || !g_pDBManager->m_bLoggedIn) return IdElsewhere::kNo;
  std::vector<int> stored;
  if (!StoredResolutions(*g_pDBManager, doc, stored)) return IdElsewhere::kUnknown;
  for (int resolution : stored) {
    // An open resolution's in-memory document was already searched, and it may differ from its
    // stored copy.
    if (std::find(open.begin(), open.end(), resolution) != open.end()) continue;
    // A copy that could not be read may hold the ID as well as any other.
    const IdElsewhere answer = StoredCopyHasId(doc, resolution, id);
    // The first stored copy answering kYes or kUnknown ends the search; later copies are not
    // fetched.
    if (answer != IdElsewhere::kNo) return answer;
  }
  return IdElsewhere::kNo;
}

// The document itself also counts when its own resolution differs from the one excepted, since it
// matches SameScreen.
bool OpenResolutionHasId(const CVerraneDoc& doc, int exceptResolution, const std::wstring& id) {
  CDocTemplate* docTemplate = doc.GetDocTemplate();
  if (!docTemplate || id.empty()) return false;
  for (CDocument* document : docTemplate->GetDocuments()) {
    const auto* other = dynamic_cast<const CVerraneDoc*>(document);
    if (other && other->m_nResolution != exceptResolution && SameScreen(*other, doc) &&
        ListHasId(other->m_pComponentList, id))
      return true;
  }
  return false;
}

void MarkOtherResolutions(const CVerraneDoc& doc) {
  CDocTemplate* docTemplate = doc.GetDocTemplate();
  if (!docTemplate) return;
  for (CDocument* document : docTemplate->GetDocuments()) {
    auto* other = dynamic_cast<CVerraneDoc*>(document);
    // A document whose load was refused is skipped and stays unmodified.
    if (other && other != &doc && SameScreen(*other, doc) && !other->IsLoadRefused()) other->SetModifiedFlag(TRUE);
  }
}
