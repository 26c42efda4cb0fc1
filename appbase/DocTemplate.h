// The one kind of document the designer opens: its template makes a document
// and its view through factories, asks the user interface for their window,
// and keeps the open documents in opening order.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "appbase/Document.h"
#include "platform/wintypes.h"

class CDocTemplate {
 public:
  using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
  using ViewFactory = std::function<std::unique_ptr<CView>()>;

  // resourceId names the menus and texts of the document kind. Without a
  // document factory nothing can be opened.
  CDocTemplate(UINT resourceId, DocumentFactory documents, ViewFactory views);
  ~CDocTemplate();
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  UINT GetResourceId() const { return m_nResourceId; }

  // A new document with its view and window, or null (no factory, a refused
  // OnNewDocument, or no window could be opened).
  CDocument* OpenDocumentFile(const wchar_t* path = nullptr);

  // The open documents in opening order.
  const std::vector<CDocument*>& GetDocuments() const { return m_documents; }
  int GetDocumentCount() const { return static_cast<int>(m_documents.size()); }

  // Asks every document in order; FALSE at the first that refuses. The
  // changes answered with No are dropped only when none refused.
  BOOL SaveAllModified();
  // Closes the document: OnCloseDocument, its window, then it is deleted.
  // A document of another template is left alone.
  void CloseDocument(CDocument* document);
  // Closes every document, in opening order.
  void CloseAllDocuments();

 private:
  struct Open {
    std::unique_ptr<CDocument> document;
    std::unique_ptr<CView> view;
  };
  UINT m_nResourceId;
  DocumentFactory m_documentFactory;
  ViewFactory m_viewFactory;
  std::vector<Open> m_open;
  std::vector<CDocument*> m_documents;
};

// The application's document templates, in the order added.
void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
// The first template, or null when none was added.
CDocTemplate* GetFirstDocTemplate();
// Closes every document of every template and drops the templates.
void RemoveAllDocTemplates();
