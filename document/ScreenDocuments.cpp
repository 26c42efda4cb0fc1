#include "document/ScreenDocuments.h"

#include "appbase/DocTemplate.h"
#include "document/DocumentUi.h"
#include "document/VerraneDoc.h"

CVerraneDoc* FindDocumentForSelectedScreen() {
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  if (!docTemplate) return nullptr;
  DocumentUi& ui = GetDocumentUi();
  const int uiSeq = ui.GetSelectedTreeSeq();
  const int resolution = ui.GetSelectedResolution();
  for (CDocument* document : docTemplate->GetDocuments()) {
    auto* screen = dynamic_cast<CVerraneDoc*>(document);
    if (screen && screen->m_nUISeq == uiSeq && screen->m_nResolution == resolution) return screen;
  }
  return nullptr;
}
