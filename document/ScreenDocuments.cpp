#include "document/ScreenDocuments.h"

#include <algorithm>
#include <new>
#include <vector>

#include "appbase/DocTemplate.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "works/ScreenWorksSave.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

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

bool SameScreen(const CVerraneDoc& a, const CVerraneDoc& b) {
  return a.m_nProjectSeq == b.m_nProjectSeq && a.m_nVersionSeq == b.m_nVersionSeq && a.m_nUISeq == b.m_nUISeq;
}

// The resolutions the service stores the screen at; the app panel's list
// (the selected screen's) is left as it was.
std::vector<int> StoredResolutions(CDBManager& db, const CVerraneDoc& doc) {
  std::vector<int> panels = db.m_uiResolutions;
  std::vector<int> stored;
  if (db.GetUIResolutionList(doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq)) stored = db.m_uiResolutions;
  db.m_uiResolutions = std::move(panels);
  return stored;
}

bool StoredCopyHasId(const CVerraneDoc& doc, int resolution, const std::wstring& id) {
  bool loaded = false;
  const std::wstring xml = LoadScreenXml(doc.m_nProjectSeq, doc.m_nVersionSeq, doc.m_nUISeq, resolution, &loaded);
  if (!loaded || xml.empty()) return false;
  CScreenData screen;
  screen.m_pComponentList = new (std::nothrow) CUIComponentList;
  if (!screen.m_pComponentList) return false;
  CParser parser;
  parser.LoadXml(xml, &screen);
  return ListHasId(screen.m_pComponentList, id);
}

}  // namespace

CVerraneDoc* FindScreenDocument(int uiSeq, int resolution) {
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  if (!docTemplate || uiSeq < 0) return nullptr;
  for (CDocument* document : docTemplate->GetDocuments()) {
    auto* screen = dynamic_cast<CVerraneDoc*>(document);
    if (screen && screen->m_nUISeq == uiSeq && screen->m_nResolution == resolution) return screen;
  }
  return nullptr;
}

bool OtherResolutionHasId(const CVerraneDoc& doc, const std::wstring& id) {
  if (id.empty()) return false;
  std::vector<int> open = {doc.m_nResolution};
  if (CDocTemplate* docTemplate = doc.GetDocTemplate()) {
    for (CDocument* document : docTemplate->GetDocuments()) {
      const auto* other = dynamic_cast<const CVerraneDoc*>(document);
      if (!other || other == &doc || !SameScreen(*other, doc)) continue;
      if (ListHasId(other->m_pComponentList, id)) return true;
      open.push_back(other->m_nResolution);
    }
  }
  if (!g_pDBManager || !g_pDBManager->m_bLoggedIn) return false;
  for (int resolution : StoredResolutions(*g_pDBManager, doc)) {
    if (std::find(open.begin(), open.end(), resolution) != open.end()) continue;
    if (StoredCopyHasId(doc, resolution, id)) return true;
  }
  return false;
}

void MarkOtherResolutions(const CVerraneDoc& doc) {
  CDocTemplate* docTemplate = doc.GetDocTemplate();
  if (!docTemplate) return;
  for (CDocument* document : docTemplate->GetDocuments()) {
    auto* other = dynamic_cast<CVerraneDoc*>(document);
    if (other && other != &doc && SameScreen(*other, doc) && !other->IsLoadRefused()) other->SetModifiedFlag(TRUE);
  }
}
