// The window of the history dialog (template 368): modeless, made hidden,
// with the list of screens (1108) and the list of records (1119), both of
// 64-pixel items that the history draws itself. OK, Cancel, Esc and Enter
// do nothing; closing hides it. The window owns the history it shows; the
// first one made is the one GetHistoryDlg gives, until it is destroyed.
#pragma once

#include <wx/dialog.h>

#include "document/HistoryModel.h"

class wxCommandEvent;
class wxCloseEvent;
class wxKeyEvent;
class wxSizeEvent;

class HistoryDialog : public wxDialog, public HistoryWindow {
 public:
  // Made hidden over parent.
  explicit HistoryDialog(wxWindow* parent);
  ~HistoryDialog() override;

  HistoryDlg& GetHistory() { return m_history; }

  void SetWindowText(const std::wstring& title) override;
  void OnListsChanged() override;

 private:
  class ItemList;

  void LayoutLists();
  void OnSize(wxSizeEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnScreenSelected(wxCommandEvent& event);
  void OnRecordSelected(wxCommandEvent& event);

  HistoryDlg m_history;
  ItemList* m_screens = nullptr;
  ItemList* m_records = nullptr;
};
