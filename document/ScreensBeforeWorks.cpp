#include "document/ScreensBeforeWorks.h"

#include <vector>

#include "appbase/DocTemplate.h"
#include "document/VerraneDoc.h"

bool SaveOpenScreensOfApp(CDocTemplate* documents, int projectSeq) {
  if (!documents) return true;
  // A copy: a save's messages may run the user interface.
  const std::vector<CDocument*> open = documents->GetDocuments();
  for (CDocument* document : open) {
    auto* screen = dynamic_cast<CVerraneDoc*>(document);
    // A screen whose load was refused holds nothing to store.
    if (!screen || (projectSeq != -1 && screen->m_nProjectSeq != projectSeq) || !screen->IsModified() || screen->IsLoadRefused()) continue;
    if (!screen->SaveNotMessageBoxModified()) return false;
  }
  return true;
}
