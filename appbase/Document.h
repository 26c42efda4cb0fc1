// The document framework of the designer: a document (one open screen) and
// its view (the canvas), as the shell's windows show them.
#pragma once

#include <string>

#include "platform/wintypes.h"

class CDocTemplate;
class CDocument;

// The window-side object that shows a document.
class CView {
 public:
  virtual ~CView() = default;
  CDocument* GetDocument() const { return m_pDocument; }
  // The view is attached and its window exists.
  virtual void OnInitialUpdate() {}

 private:
  friend class CDocTemplate;
  CDocument* m_pDocument = nullptr;
};

class CDocument {
 public:
  virtual ~CDocument() = default;

  const std::wstring& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const std::wstring& title) { m_strTitle = title; }

  BOOL IsModified() const { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified ? TRUE : FALSE; }

  // A new, empty document; FALSE refuses it (it is then discarded).
  virtual BOOL OnNewDocument() {
    m_bModified = FALSE;
    return TRUE;
  }
  // Asked before the document closes: TRUE lets it close. The framework's
  // own has nothing to save.
  virtual BOOL SaveModified() { return TRUE; }
  // The same question as one of a round over several documents (sign-out,
  // closing the designer): a No is only answered here and carried out by
  // DiscardChanges once the whole round ended without a Cancel, so that a
  // Cancel leaves every document as it was.
  enum class SaveAnswer { Go, Discard, Cancel };
  virtual SaveAnswer AskSaveModified() { return SaveModified() ? SaveAnswer::Go : SaveAnswer::Cancel; }
  // The user's No: what the document's edits changed goes with them, also
  // what they changed outside it (a document that keeps such state undoes
  // it here), and the document reads as unmodified until it closes.
  virtual void DiscardChanges() { SetModifiedFlag(FALSE); }
  // The document is about to be closed and deleted by its template.
  virtual void OnCloseDocument() {}

  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  CView* GetView() const { return m_pView; }
  // A number no other document of this run has, before or after: what was
  // recorded in this document is never taken for what one opened later on
  // the same screen recorded. Never 0.
  unsigned long long GetSerial() const { return m_nSerial; }

 private:
  static unsigned long long NextSerial() {
    static unsigned long long last = 0;
    return ++last;
  }

  friend class CDocTemplate;
  const unsigned long long m_nSerial = NextSerial();
  std::wstring m_strTitle;
  BOOL m_bModified = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;
  CView* m_pView = nullptr;
};
