/*
 * Records, for each open screen document, the screen seq and resolution it was loaded with, and
 * finds documents by them among the first template's documents. Every lookup first prunes records
 * of documents the template no longer holds, so a stale pointer is never matched.
 */
#include "panes/core/ScreenDocuments.h"

#include <algorithm>

void ScreenDocuments::Prune() {
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  for (auto it = m_keys.begin(); it != m_keys.end();) {
    const bool open = docTemplate && std::find(docTemplate->GetDocuments().begin(), docTemplate->GetDocuments().end(),
                                               it->first) != docTemplate->GetDocuments().end();
    // erase returns the following iterator, so removing and advancing share one step.
    it = open ? std::next(it) : m_keys.erase(it);
  }
}

CDocument* ScreenDocuments::FindDocumentForSelectedScreen(int uiSeq, int resolution) {
  Prune();
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  if (!docTemplate) return nullptr;
  for (CDocument* document : docTemplate->GetDocuments()) {
    auto it = m_keys.find(document);
    if (it != m_keys.end() && it->second.uiSeq == uiSeq && it->second.resolution == resolution) return document;
  }
  return nullptr;
}

CDocument* ScreenDocuments::FindDocumentOfScreen(int uiSeq) {
  Prune();
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  if (!docTemplate) return nullptr;
  for (CDocument* document : docTemplate->GetDocuments()) {
    auto it = m_keys.find(document);
    if (it != m_keys.end() && it->second.uiSeq == uiSeq) return document;
  }
  return nullptr;
}

bool ScreenDocuments::Load(CDocument& document, const ScreenOpenInfo& info, int resolution) {
  // The key is recorded before loading, so it stays even when the loader fails. With no loader,
  // the document only gets the screen name as its title.
  m_keys[&document] = Key{info.uiSeq, resolution};
  if (!loader) {
    document.SetTitle(info.screenName);
    return true;
  }
  return loader(document, info);
}
