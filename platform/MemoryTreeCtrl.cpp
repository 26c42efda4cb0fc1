/*
 * Keeps a tree control's items in memory as nodes in a block array that link to each other by
 * index, with their texts packed into one character array. An insert reuses a slot freed by an
 * earlier delete before it grows the array. A new text is written over the old one's place when it
 * fits there. Replaced text is counted as dead, and once there is enough of it CompactTexts copies
 * the live texts into a fresh array. Each layout query rebuilds the list of visible rows from the
 * expanded flags and maps positions using the fixed row height and the scrolled line.
 */
#include "platform/MemoryTreeCtrl.h"

#include <algorithm>
#include <new>

MemoryTreeCtrl::MemoryTreeCtrl() {
  // Slot 0, the invisible root, has to exist before any insert, because a null handle and every
  // empty link resolve to it.
  if (!m_nodes.Append(Node{})) throw std::bad_alloc();
}
MemoryTreeCtrl::~MemoryTreeCtrl() = default;

std::wstring_view MemoryTreeCtrl::Text(const Node& node) const {
  // For a text kept apart, textStart is an index into m_longTexts, not a character offset.
  if (node.textLength & kKeptApart) return m_longTexts[node.textStart];
  return node.textLength ? std::wstring_view(&m_text[node.textStart], node.textLength) : std::wstring_view();
}

void MemoryTreeCtrl::DropText(Node& node) {
  // A long text's slot is emptied rather than erased, so the indices that other nodes keep stay
  // valid; a packed text only adds to the dead count.
  if (node.textLength & kKeptApart)
    m_longTexts[node.textStart] = std::wstring();
  else
    m_deadText += node.textLength;
  node.textStart = node.textLength = 0;
}

bool MemoryTreeCtrl::StoreText(Node& node, const std::wstring& text) {
  if (text.empty()) {
    DropText(node);
    return true;
  }
  if (node.textLength & kKeptApart) {
    m_longTexts[node.textStart] = text;
    return true;
  }
  if (text.size() <= node.textLength) {
    // Fits where the old text was: a rename adds nothing.
    std::copy(text.begin(), text.end(), &m_text[node.textStart]);
    // Example: renaming a 10-unit text to 6 units leaves 4 dead units at its end.
    m_deadText += node.textLength - text.size();
    node.textLength = static_cast<std::uint32_t>(text.size());
    return true;
  }
  // AppendRun cannot hand out a run longer than one block, so a text this long goes into a string
  // of its own.
  if (text.size() > m_text.kPerBlock) {
    m_longTexts.push_back(text);
    DropText(node);
    node.textStart = static_cast<std::uint32_t>(m_longTexts.size() - 1);
    node.textLength = static_cast<std::uint32_t>(text.size()) | kKeptApart;
    return true;
  }
  wchar_t* run = m_text.AppendRun(text.size());
  if (!run) return false;
  std::copy(text.begin(), text.end(), run);
  // The old text is dropped only after the copy has succeeded, so a failed AppendRun leaves the
  // node with its old text.
  DropText(node);
  // AppendRun may skip what is left of a block, so the start is taken from the new size, not from
  // the old size.
  node.textStart = static_cast<std::uint32_t>(m_text.size() - text.size());
  node.textLength = static_cast<std::uint32_t>(text.size());
  // Compacts only when the dead units pass both one block and half of m_text.size(); that size
  // also counts block ends that AppendRun skipped.
  if (m_deadText > m_text.kPerBlock && m_deadText > m_text.size() / 2) CompactTexts();
  return true;
}

void MemoryTreeCtrl::CompactTexts() {
  pellora::BlockArray<wchar_t> kept;
  std::vector<std::pair<Index, std::uint32_t>> starts;  // written only once all are copied
  // Node 0 has no text, and freed slots were reset to an empty Node, so the length test skips
  // both.
  for (Index index = 1; index < m_nodes.size(); ++index) {
    const Node& node = m_nodes[index];
    if (!node.textLength || (node.textLength & kKeptApart)) continue;
    wchar_t* run = kept.AppendRun(node.textLength);
    if (!run) return;  // no memory to tidy with: the texts stay as they are
    std::copy_n(&m_text[node.textStart], node.textLength, run);
    starts.push_back({index, static_cast<std::uint32_t>(kept.size() - node.textLength)});
  }
  for (const auto& [index, start] : starts) m_nodes[index].textStart = start;
  m_text = std::move(kept);
  m_deadText = 0;
}

HTREEITEM MemoryTreeCtrl::InsertItem(const std::wstring& text, int image, int selectedImage, HTREEITEM parent) {
  // A null parent gives index 0, so the item goes to the root level.
  const Index owner = I(parent);
  Index index;
  const bool reused = !m_free.empty();
  // The free slot is popped only after the text is stored, so a failed insert leaves the slot on
  // the free list.
  if (reused) {
    index = m_free.back();
  } else {
    index = static_cast<Index>(m_nodes.size());
    if (!m_nodes.Append(Node{})) return nullptr;
  }
  Node& node = m_nodes[index];
  node = Node{};
  if (!StoreText(node, text)) {
    // Truncate drops the slot just appended, so a failed insert leaves the array as it was.
    if (!reused) m_nodes.Truncate(index);
    return nullptr;
  }
  if (reused) m_free.pop_back();
  node.parent = owner;
  node.image = image;
  node.selectedImage = selectedImage;
  Node& up = m_nodes[owner];
  node.previous = up.lastChild;
  if (up.lastChild)
    m_nodes[up.lastChild].next = index;
  else
    up.firstChild = index;
  up.lastChild = index;
  ++m_count;
  return H(index);
}

void MemoryTreeCtrl::Forget(Index top) {
  // Depth-first over the subtree without recursion (deep folders); each
  // slot goes on the free list.
  std::vector<Index> stack{top};
  while (!stack.empty()) {
    const Index index = stack.back();
    stack.pop_back();
    Node& node = m_nodes[index];
    // Handles into the removed subtree are cleared, so they never name a slot that a later insert
    // reuses.
    if (H(index) == m_selected) m_selected = nullptr;
    if (H(index) == m_dropTarget) m_dropTarget = nullptr;
    // The children are read before the node is reset below, because the reset loses its links.
    for (Index child = node.firstChild; child; child = m_nodes[child].next) stack.push_back(child);
    DropText(node);
    node = Node{};
    m_free.push_back(index);
    --m_count;
  }
}

bool MemoryTreeCtrl::DeleteItem(HTREEITEM item) {
  if (!item) return false;
  const Index index = I(item);
  const Node& node = m_nodes[index];
  Node& up = m_nodes[node.parent];
  // The item is unlinked from its siblings and its parent here, because Forget only clears the
  // subtree's own nodes.
  if (node.previous)
    m_nodes[node.previous].next = node.next;
  else
    up.firstChild = node.next;
  if (node.next)
    m_nodes[node.next].previous = node.previous;
  else
    up.lastChild = node.previous;
  Forget(index);
  return true;
}

bool MemoryTreeCtrl::DeleteAllItems() {
  // Keeps the root's slot and gives back every block after the first.
  m_nodes.Truncate(1);
  m_nodes[0] = Node{};
  m_free.clear();
  m_text.clear();
  m_longTexts.clear();
  m_deadText = 0;
  m_selected = m_dropTarget = nullptr;
  m_count = 0;
  m_firstLine = 0;
  return true;
}

HTREEITEM MemoryTreeCtrl::GetRootItem() const { return H(m_nodes[0].firstChild); }

// A null item reads node 0, so it yields the first root-level item.
HTREEITEM MemoryTreeCtrl::GetChildItem(HTREEITEM item) const { return H(At(item).firstChild); }

HTREEITEM MemoryTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return item ? H(At(item).next) : nullptr; }

HTREEITEM MemoryTreeCtrl::GetParentItem(HTREEITEM item) const { return item ? H(At(item).parent) : nullptr; }

std::wstring MemoryTreeCtrl::GetItemText(HTREEITEM item) const {
  return item ? std::wstring(Text(At(item))) : std::wstring();
}
void MemoryTreeCtrl::SetItemText(HTREEITEM item, const std::wstring& text) {
  if (item) StoreText(At(item), text);
}
void MemoryTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  image = item ? At(item).image : 0;
  selectedImage = item ? At(item).selectedImage : 0;
}
void MemoryTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  if (!item) return;
  At(item).image = image;
  At(item).selectedImage = selectedImage;
}
DWORD_PTR MemoryTreeCtrl::GetItemData(HTREEITEM item) const { return item ? At(item).data : 0; }
void MemoryTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (item) At(item).data = data;
}
UINT MemoryTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const { return item ? At(item).state & mask : 0; }
void MemoryTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  if (item) At(item).state = (At(item).state & ~mask) | (state & mask);
}
void MemoryTreeCtrl::SelectItem(HTREEITEM item) {
  m_selected = item;
  // Only the ancestors are expanded, stopping at the root; the item itself keeps its state.
  for (Index up = item ? At(item).parent : 0; up; up = m_nodes[up].parent) m_nodes[up].state |= TVIS_EXPANDED;
}

void MemoryTreeCtrl::Expand(HTREEITEM item) {
  if (item && At(item).firstChild) At(item).state |= TVIS_EXPANDED;
}

void MemoryTreeCtrl::VisibleRows(std::vector<std::pair<Index, int>>& rows) const {
  // Depth-first over expanded items, without recursion (deep folders).
  std::vector<std::pair<Index, int>> stack;
  // Siblings are pushed from last to first, so the first comes off the stack first and the rows
  // come out top-down.
  for (Index child = m_nodes[0].lastChild; child; child = m_nodes[child].previous) stack.push_back({child, 0});
  while (!stack.empty()) {
    auto [index, depth] = stack.back();
    stack.pop_back();
    rows.push_back({index, depth});
    const Node& node = m_nodes[index];
    if (node.state & TVIS_EXPANDED)
      for (Index child = node.lastChild; child; child = m_nodes[child].previous) stack.push_back({child, depth + 1});
  }
}

HTREEITEM MemoryTreeCtrl::HitTest(int x, int y) const {
  if (!m_client.Contains(x, y)) return nullptr;
  std::vector<std::pair<Index, int>> rows;
  VisibleRows(rows);
  const int row = (y - m_client.top) / kRowHeight + m_firstLine;
  return row >= 0 && row < static_cast<int>(rows.size()) ? H(rows[static_cast<size_t>(row)].first) : nullptr;
}

bool MemoryTreeCtrl::GetItemRect(HTREEITEM item, TreeRect* rect, bool textOnly) const {
  std::vector<std::pair<Index, int>> rows;
  VisibleRows(rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (H(rows[i].first) != item) continue;
    const int top = m_client.top + (static_cast<int>(i) - m_firstLine) * kRowHeight;
    const int left = textOnly ? m_client.left + (rows[i].second + 1) * GetIndent() + 20 : m_client.left;
    // The text is counted as 8 pixels per character; for a text kept apart, the flag is masked off
    // first.
    const int right = textOnly ? left + 8 * static_cast<int>(TextUnits(m_nodes[rows[i].first])) : m_client.right;
    *rect = TreeRect{left, top, right, top + kRowHeight};
    return true;
  }
  return false;
}

void MemoryTreeCtrl::SelectDropTarget(HTREEITEM item) {
  // The previous target loses its highlight flag before the new target gets it.
  if (m_dropTarget) At(m_dropTarget).state &= ~TVIS_DROPHILITED;
  m_dropTarget = item;
  if (item) At(item).state |= TVIS_DROPHILITED;
}

// The scroll line is clamped at zero, so scrolling never goes above the first line.
void MemoryTreeCtrl::ScrollLines(int lines) { m_firstLine = std::max(0, m_firstLine + lines); }
