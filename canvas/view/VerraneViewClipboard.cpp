// The component clipboard of the canvas: each copied component is one
// clipboard format "CF_UICOMPONENT n" holding its ComponentClipRecord, a
// List before its cells.
#include <algorithm>
#include <string>

#include "canvas/view/VerraneView.h"
#include "components/ComponentClipRecord.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/propertypane.h"
#include "xml/Parser.h"

namespace {

constexpr const char* kFormatPrefix = "CF_UICOMPONENT ";
// A paste reads no more formats than this.
constexpr int kMaxPastedFormats = 10000;

std::string FormatName(int index) { return kFormatPrefix + std::to_string(index); }

// The index of a component format's name, or -1 for any other name.
int FormatIndex(const std::string& name) {
  const std::string prefix = kFormatPrefix;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string digits = name.substr(prefix.size());
  if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  const int index = std::stoi(digits);
  // Only the name the copy writes: no leading zeros.
  if (FormatName(index) != name || index >= kMaxPastedFormats) return -1;
  return index;
}

}  // namespace

HistoryScreen CVerraneView::GetHistoryScreen() const {
  const CVerraneDoc* doc = GetDocument();
  return doc ? doc->GetHistoryScreen() : HistoryScreen{};
}

int CVerraneView::CopyToClipboard() {
  CVerraneDoc* doc = GetDocument();
  CUIComponentList* list = doc ? doc->m_pComponentList : nullptr;
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (!list || !ui) return 0;
  m_clipBlocks.clear();
  int index = 0;
  for (int j = 0; j < list->GetCount(); ++j) {
    CUIComponent* c = list->components[j];
    if (!c || !c->selected) continue;
    c->clipboardIndex = c->hasChildren ? j : -1;
    ClipAlloc(c, index++);
    if (!c->hasChildren) continue;
    // Every cell travels with its List, selected or not.
    for (CUIComponent* cell : c->children) {
      if (!cell) continue;
      cell->clipboardIndex = j;
      ClipAlloc(cell, index++);
    }
  }
  // The blocks replace the clipboard's content at once.
  const bool put = ui->PutClipboardBlocks(m_clipBlocks);
  m_clipBlocks.clear();
  if (!put) {
    PLOG(1, "[%s:%d] [ERROR] 클립보드 초기화 실패\n");
    return 0;
  }
  return 1;
}

int CVerraneView::ClipAlloc(CUIComponent* component, int index) {
  if (!component) return 0;
  std::vector<std::uint8_t> record = WriteComponentClipRecord(*component, component->clipboardIndex);
  if (record.empty()) {
    // A failed index is not reused: the paste skips the gap.
    PLOG(1, "[%s:%d] [ERROR] 클립보드 데이터 설정 실패\n");
    return 0;
  }
  m_clipBlocks.push_back(pellora::ui::ClipboardBlock{FormatName(index), std::move(record)});
  return 1;
}

bool CVerraneView::PasteFromClipboard() {
  const HistoryDlg::Batch batch(GetHistoryDlg());
  CVerraneDoc* doc = GetDocument();
  CUIComponentList* list = doc ? doc->m_pComponentList : nullptr;
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (!list || !ui) return false;
  const std::vector<std::string> names = ui->ListClipboardFormats();
  if (names.empty()) return false;
  // Repainted where the selection was and is, and where the new ones are.
  BeginComponentChanges();
  list->ClearSelection();
  list->ResetClipboardIndex();
  std::vector<int> indices;
  for (const std::string& name : names) {
    const int index = FormatIndex(name);
    if (index >= 0) indices.push_back(index);
  }
  // In index order, each index once; a gap does not stop the paste.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  // Every record is read before the first is pasted: reading may wait for
  // another program, and the screen is changed only once all are here.
  std::vector<std::vector<std::uint8_t>> records;
  for (int index : indices) {
    std::vector<std::uint8_t> record;
    if (ui->ReadClipboardBlock(FormatName(index), &record)) records.push_back(std::move(record));
  }
  m_paste.emplace();
  bool wrote = false;
  for (const std::vector<std::uint8_t>& record : records) wrote = PasteComponent(record) || wrote;
  const PasteRun run = std::move(*m_paste);
  m_paste.reset();
  // The combo lists the new IDs once, whatever the number pasted, and ends
  // as the paste of the last one leaves it.
  if (run.last) {
    if (pellora::ui::ObjectChooser* combo = ui->GetObjectChooser()) {
      combo->RefreshComponentList();
      if (run.lastTopLevel && list->CountSelected() == 1) combo->SelectByText(run.last->ID);
    }
  }
  InitProperty();
  EndComponentChanges();
  return wrote;
}

bool CVerraneView::PasteComponent(std::span<const std::uint8_t> record) {
  CVerraneDoc* doc = GetDocument();
  CUIComponentList* list = doc ? doc->m_pComponentList : nullptr;
  if (!list) return false;
  ComponentClipReadResult read = ReadComponentClipRecord(record, doc->m_nProjectSeq);
  if (!read.component) {
    PLOG(1, "[%s:%d] [ERROR] 클립보드 레코드를 건너뜀: %s\n", read.error.c_str());
    return false;
  }
  CUIComponent* c = read.component.get();
  // A stacked paste: a column below the originals, by the height of the
  // pasted top-level component.
  auto offset = [&](const CUIComponent& top, int* dx, int* dy) {
    if (m_bPasteStacked) {
      *dx = 0;
      *dy = (m_nPasteOffsetY + top.height) * (m_nPasteStackIndex + 1);
    } else {
      *dx = m_nPasteOffsetX;
      *dy = m_nPasteOffsetY;
    }
  };
  int dx = 0, dy = 0;
  const bool topLevel = read.parentLink < 0 || c->type == UI_LIST;
  if (topLevel) {
    offset(*c, &dx, &dy);
    c->x += dx;
    c->y += dy;
    list->Add(read.component.release(), FALSE);
    c->Text = c->ID;
    c->positionLock = 0;
    c->selected = 1;
    // An ID the list has just given is held by no other component: the
    // first with it is the one appended.
    list->currentIndex =
        GetComponentIdPrefix(c->type) ? list->GetCount() - 1 : list->IndexOfId(c->ID);
    if (m_paste && c->type == UI_LIST) m_paste->lists[c->clipboardIndex] = c;
  } else {
    // Its List was pasted before it in this paste: the last List that
    // bears the cell's link.
    CUIComponent* container = nullptr;
    if (m_paste) {
      const auto found = m_paste->lists.find(read.parentLink);
      if (found != m_paste->lists.end()) container = found->second;
    } else {
      for (CUIComponent* candidate : list->components) {
        if (candidate && candidate->type == UI_LIST && candidate->clipboardIndex == read.parentLink)
          container = candidate;
      }
    }
    if (!container) {
      PLOG(1, "[%s:%d] [ERROR] 클립보드 레코드를 건너뜀: %s\n", "no list");
      return false;
    }
    offset(*container, &dx, &dy);
    c->x += dx;
    c->y += dy;
    c->clipboardIndex = -1;
    if (!container->Add(c, FALSE, list)) return false;
    read.component.release();
    container->hasChildren = 1;
    c->parent = container;
    c->Text = c->ID;
    c->positionLock = 0;
  }
  if (HistoryDlg* history = GetHistoryDlg()) {
    const HistoryScreen screen = GetHistoryScreen();
    history->AddHistory(screen, MakeCreatedRecord(*c), -1);
  }
  NoteComponentChanging(c);
  // Whether the screen's text now holds it: a kind that is never written,
  // or a cell of such a List, leaves the text as it was.
  const bool written = !CParser::GetComponentTagName(c->type).empty() &&
                       (topLevel || !CParser::GetComponentTagName(c->parent->type).empty());
  if (m_paste) {
    // The paste lists the IDs once, when all are pasted.
    m_paste->last = c;
    m_paste->lastTopLevel = topLevel;
    return written;
  }
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface()) {
    if (pellora::ui::ObjectChooser* combo = ui->GetObjectChooser()) {
      combo->RefreshComponentList();
      if (topLevel && list->CountSelected() == 1) combo->SelectByText(c->ID);
    }
  }
  return written;
}

bool CVerraneView::PasteBesideOriginals() {
  m_nPasteOffsetX = 10;
  m_nPasteOffsetY = 10;
  return PasteFromClipboard();
}

bool CVerraneView::PasteStacked(int count) {
  m_nPasteOffsetX = 0;
  m_nPasteOffsetY = 10;
  m_bPasteStacked = TRUE;
  if (!CopyToClipboard()) PLOG(1, "[%s:%d] [ERROR] 클립보드 복사 실패\n");
  bool wrote = false;
  for (int k = 0; k < count; ++k) {
    m_nPasteStackIndex = k;
    wrote = PasteFromClipboard() || wrote;
  }
  m_bPasteStacked = FALSE;
  m_nPasteStackIndex = 0;
  m_nPasteOffsetX = 10;
  m_nPasteOffsetY = 10;
  return wrote;
}
