/*
 * Creates a document and its view through the template's factories, links them to each other and
 * to the template, and keeps each pair owned in m_open while m_documents holds the same documents
 * as plain pointers in opening order. A document joins both lists before the user interface opens
 * its window and leaves both if that fails. OnInitialUpdate runs only once the window exists.
 * Closing looks the pair up again after the window closes, because that step may close it first,
 * and deletes the view before its document.
 */
#include "appbase/DocTemplate.h"

#include <algorithm>

#include "platform/ui.h"

CDocTemplate::CDocTemplate(UINT resourceId, DocumentFactory documents, ViewFactory views)
    : m_nResourceId(resourceId), m_documentFactory(std::move(documents)), m_viewFactory(std::move(views)) {}

CDocTemplate::~CDocTemplate() { CloseAllDocuments(); }

// The path is not read: every call makes a new, empty document. When OnNewDocument refuses, the
// local Open goes out of scope and deletes both the document and its view.
CDocument* CDocTemplate::OpenDocumentFile(const wchar_t*) {
  if (!m_documentFactory) return nullptr;
  Open open;
  open.document = m_documentFactory();
  if (!open.document) return nullptr;
  open.document->m_pDocTemplate = this;
  if (m_viewFactory) {
    open.view = m_viewFactory();
    if (open.view) {
      open.view->m_pDocument = open.document.get();
      open.document->m_pView = open.view.get();
    }
  }
  if (!open.document->OnNewDocument()) return nullptr;
  CDocument* document = open.document.get();
  m_open.push_back(std::move(open));
  m_documents.push_back(document);
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // With no user interface the document stays open without a window. A failed window takes the
  // document off both lists, and that deletes it and its view.
  if (ui && !ui->OpenDocumentWindow(*document, document->m_pView)) {
    m_documents.pop_back();
    m_open.pop_back();
    return nullptr;
  }
  if (document->m_pView) document->m_pView->OnInitialUpdate();
  return document;
}

BOOL CDocTemplate::SaveAllModified() {
  // A copy: a document's question may close others.
  const std::vector<CDocument*> documents = m_documents;
  const auto isOpen = [this](CDocument* document) {
    return std::find(m_documents.begin(), m_documents.end(), document) != m_documents.end();
  };
  // Discards are held back until no document has cancelled, so a Cancel leaves every document
  // unchanged, even those asked earlier. isOpen skips documents that an earlier question already
  // closed.
  std::vector<CDocument*> discarded;
  for (CDocument* document : documents) {
    if (!isOpen(document)) continue;
    switch (document->AskSaveModified()) {
      case CDocument::SaveAnswer::Go: break;
      case CDocument::SaveAnswer::Discard: discarded.push_back(document); break;
      case CDocument::SaveAnswer::Cancel: return FALSE;
    }
  }
  for (CDocument* document : discarded)
    if (isOpen(document)) document->DiscardChanges();
  return TRUE;
}

void CDocTemplate::CloseDocument(CDocument* document) {
  auto it = std::find_if(m_open.begin(), m_open.end(),
                         [document](const Open& open) { return open.document.get() == document; });
  if (it == m_open.end()) return;
  document->OnCloseDocument();
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) ui->CloseDocumentWindow(*document);
  // The window may have closed it already through a nested call.
  it = std::find_if(m_open.begin(), m_open.end(),
                    [document](const Open& open) { return open.document.get() == document; });
  if (it == m_open.end()) return;
  Open closing = std::move(*it);
  m_open.erase(it);
  m_documents.erase(std::find(m_documents.begin(), m_documents.end(), document));
  // The view goes first: it may still look at its document.
  closing.view.reset();
  closing.document.reset();
}

void CDocTemplate::CloseAllDocuments() {
  while (!m_documents.empty()) CloseDocument(m_documents.front());
}

namespace {
std::vector<std::unique_ptr<CDocTemplate>>& Templates() {
  static std::vector<std::unique_ptr<CDocTemplate>> templates;
  return templates;
}
}  // namespace

void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
  if (docTemplate) Templates().push_back(std::move(docTemplate));
}

CDocTemplate* GetFirstDocTemplate() { return Templates().empty() ? nullptr : Templates().front().get(); }

void RemoveAllDocTemplates() {
  auto& templates = Templates();
  for (auto& t : templates) t->CloseAllDocuments();
  templates.clear();
}
