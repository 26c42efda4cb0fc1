/*
 * Keeps the change history of the current app's screens as two lists: m_listScreens holds one
 * entry per screen, each with its records in a deque, and m_listRecords mirrors the selected
 * entry's records that are not undone, each item's datum being that record's index in the deque.
 * AddHistory resolves the record's group, retitles the window for the app, and empties everything
 * when the app changes. It then appends the record to the matching entry, or creates one, and
 * refreshes the record list. Every change of the lists ends in ListsChanged, which a live Batch
 * defers until the outermost one closes. The one installed dialog is reached through
 * GetHistoryDlg.
 */
#include "document/HistoryModel.h"

#include <new>

#include "appbase/LangString.h"
#include "document/HistoryRecorder.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"

namespace {
// String id passed to LoadLangString for the window title, which is also the prefix of each app's
// title.
constexpr UINT kHistoryViewTitle = 7651;
// Set by SetHistoryDlg; the destructor of the dialog it points at puts it back to null.
HistoryDlg* g_pHistoryDlg = nullptr;

std::wstring CutName(const std::wstring& name) {
  // A name of 300 characters keeps its first 255; a name of 255 or fewer is kept whole.
  return name.size() > kHistoryNameLength ? name.substr(0, kHistoryNameLength) : name;
}
}  // namespace

HistoryDlg* GetHistoryDlg() { return g_pHistoryDlg; }
void SetHistoryDlg(HistoryDlg* history) { g_pHistoryDlg = history; }

// Default item font until SetItemFont replaces it with a copy of the dialog's.
HistoryDlg::HistoryDlg() : m_itemFont(std::make_unique<pellora::gfx::Font>(L"Liberation Sans", 12.0f)) {}

HistoryDlg::~HistoryDlg() {
  // Clears the global only when it still points at this dialog, so destroying some other dialog
  // leaves the installed one reachable.
  if (g_pHistoryDlg == this) g_pHistoryDlg = nullptr;
}

BOOL HistoryDlg::OnInitDialog() {
  SetTitle(LoadLangString(kHistoryViewTitle));
  // Tells the window, when one is set, to show the lists as they stand now.
  ListsChanged();
  return TRUE;
}

void HistoryDlg::LayoutLists(int clientWidth, int clientHeight, pellora::gfx::Rect& screens,
                             pellora::gfx::Rect& records) {
  // Integer arithmetic rounds down: a width of 1000 gives split 300, so the screens get x 0 and
  // width 300 and the records get x 300 and width 700.
  const int split = clientWidth * 3 / 10;
  screens = {0, 0, split, clientHeight};
  records = {split, 0, clientWidth - split, clientHeight};
}

void HistoryDlg::SetTitle(const std::wstring& title) {
  m_strTitle = title;
  // The title is kept even with no window, so GetWindowText and the retitle check in AddHistory
  // still see it.
  if (m_pWindow) m_pWindow->SetWindowText(title);
}

void HistoryDlg::ListsChanged() {
  // Inside a Batch only the flag is set; the window hears once when the outermost Batch ends.
  if (m_nBatches > 0) {
    m_bChangedInBatch = true;
    return;
  }
  if (m_pWindow) m_pWindow->OnListsChanged();
}

HistoryDlg::Batch::Batch(HistoryDlg* history) : m_history(history) {
  // A null dialog is neither counted nor notified when the Batch ends.
  if (m_history) ++m_history->m_nBatches;
}

HistoryDlg::Batch::~Batch() {
  // An inner Batch only lowers the count, and the window is told only when the count reaches 0 and
  // something changed. The flag is cleared first, and the count is already 0, so ListsChanged
  // reaches the window rather than setting the flag again.
  if (!m_history || --m_history->m_nBatches > 0 || !m_history->m_bChangedInBatch) return;
  m_history->m_bChangedInBatch = false;
  m_history->ListsChanged();
}

int HistoryDlg::ResolveGroup(int group) {
  if (group == -1) {
    m_nRestartedGroup = -1;
    // Opens a new group: with the counter at 7 the record gets 8. A new group also ends the
    // restarted gesture's mapping to 1.
    return ++m_nGroupCounter;
  }
  // The rest of the gesture whose first record restarted the history at 1,
  // as long as no other group has been opened since.
  if (group == m_nRestartedGroup && m_nGroupCounter == 1) return 1;
  return group;
}

void HistoryDlg::AddHistory(int projectSeq, int versionSeq, int uiSeq, const std::wstring& versionName,
                            const std::wstring& screenName, HistoryRecord record, int group) {
  // Resolved before the projectSeq check, so a record without an app still uses up a group number.
  record.group = ResolveGroup(group);
  if (projectSeq == -1) return;

  if (g_pDBManager) {
    if (const DBProjectInfo* app = g_pDBManager->FindProjectBySeq(projectSeq)) {
      std::wstring title = LoadLangString(kHistoryViewTitle) + L" - " + AnsiToWide(app->name);
      // A gesture of many records would otherwise retitle the window for each.
      if (title != m_strTitle) SetTitle(title);
    }
  }

  // Switching apps empties the lists. The unstored ID changes are set aside first, while the lists
  // still hold them. m_nRestartedGroup is set after ClearAll because ClearAll resets it. Example:
  // the counter is 7 and group -1 resolves to 8; the record becomes group 1, the counter 1, and
  // m_nRestartedGroup 8, so a later record passed with 8 also goes to group 1.
  if (projectSeq != m_nCurrentProjectSeq) {
    m_nCurrentProjectSeq = projectSeq;
    HoldUnstoredRenames();
    ClearAll();
    m_nRestartedGroup = record.group;
    record.group = 1;
    m_nGroupCounter = 1;
  }

  // Entries are matched on versionSeq and uiSeq alone, since the lists only ever hold one app.
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry || entry->versionSeq != versionSeq || entry->uiSeq != uiSeq) continue;
    try {
      entry->records.push_back(std::move(record));
    } catch (const std::bad_alloc& e) {
      PLOG(2, "[%s:%d] %s\n", e.what());
      // If the append fails, the record is dropped and the lists are left unchanged.
      return;
    }
    if (m_listScreens.GetCurSel() == i && m_nListedEntry == i) {
      // The record list shows this screen already: the new record goes at
      // its end, so a gesture of many records costs what it adds.
      const int at = entry->GetRecordCount() - 1;
      // at is the record's index in the deque and becomes the item's datum; a record in group -1
      // gets no item.
      if (entry->records[at].group != -1) m_listRecords.AddString(entry->records[at].description, at);
      m_listRecords.SetCurSel(m_listRecords.GetCount() - 1);
      ListsChanged();
      return;
    }
    // A screen not currently listed is selected, which rebuilds the record list from its whole
    // deque.
    SelectEntry(i);
    return;
  }

  try {
    auto entry = std::make_unique<HistoryScreenEntry>();
    entry->versionSeq = versionSeq;
    entry->uiSeq = uiSeq;
    entry->versionName = CutName(versionName);
    entry->screenName = CutName(screenName);
    entry->records.push_back(std::move(record));
    // Copied before the call because entry is moved in the same argument list, where the order of
    // evaluation is unspecified.
    std::wstring text = entry->versionName;
    SelectEntry(m_listScreens.AddString(std::move(text), std::move(entry)));
  } catch (const std::bad_alloc& e) {
    PLOG(2, "[%s:%d] %s\n", e.what());
  }
}

void HistoryDlg::AddHistory(const HistoryScreen& screen, HistoryRecord record, int group) {
  // Carries the document's resolution and serial so that an undo matches the record to the
  // document it was made in.
  record.resolution = screen.resolution;
  record.document = screen.document;
  AddHistory(screen.projectSeq, screen.versionSeq, screen.uiSeq, screen.versionName, screen.screenName,
             std::move(record), group);
}

void HistoryDlg::SelectEntry(int index) {
  m_listScreens.SetCurSel(index);
  OnSelchangeScreenList();
}

void HistoryDlg::OnSelchangeScreenList() {
  const int selected = m_listScreens.GetCurSel();
  // With no screen selected, the record list keeps whatever it shows.
  if (selected < 0) return;
  const HistoryScreenEntry* entry = m_listScreens.GetItemData(selected).get();
  if (!entry) return;
  m_listRecords.ResetContent();
  // Records which entry the list mirrors; AddHistory's append shortcut relies on it.
  m_nListedEntry = selected;
  for (int i = 0; i < entry->GetRecordCount(); ++i) {
    // Undone records are skipped, so item and record indexes can differ: with records 0, 1 and 2
    // and record 1 undone, item 0 holds datum 0 and item 1 holds datum 2.
    if (entry->records[i].group != -1) m_listRecords.AddString(entry->records[i].description, i);
  }
  m_listRecords.SetCurSel(m_listRecords.GetCount() - 1);
  ListsChanged();
}

const HistoryRecord* HistoryDlg::GetListedRecord(int index) const {
  const int selected = m_listScreens.GetCurSel();
  if (selected < 0 || !m_listRecords.IsValid(index)) return nullptr;
  const HistoryScreenEntry* entry = m_listScreens.GetItemData(selected).get();
  const int at = m_listRecords.GetItemData(index);
  // The datum is checked against the selected entry's deque, so an index that is out of range
  // gives null rather than a record.
  if (!entry || at < 0 || at >= entry->GetRecordCount()) return nullptr;
  // Points into the deque; appends keep it valid, but ClearAll destroys the entry it lives in.
  return &entry->records[at];
}

void HistoryDlg::DiscardGroup(int group) {
  for (int i = 0; i < m_listScreens.GetCount(); ++i) {
    HistoryScreenEntry* entry = m_listScreens.GetItemData(i).get();
    if (!entry) continue;
    for (HistoryRecord& record : entry->records) {
      // Records are marked rather than erased, so the indexes that record-list items hold as data
      // stay correct.
      if (record.group == group) record.group = -1;
    }
  }
  // Rebuilds the record list so that the group's records drop out of view.
  OnSelchangeScreenList();
}

void HistoryDlg::ClearAll() {
  // Counted so that an undo under way can tell that the records it holds no longer exist.
  ++m_nClears;
  m_listRecords.ResetContent();
  // Reset before the screens go, so AddHistory never takes the shortcut for an entry that is gone.
  m_nListedEntry = -1;
  m_listScreens.ResetContent();
  m_nRestartedGroup = -1;
  ListsChanged();
}
