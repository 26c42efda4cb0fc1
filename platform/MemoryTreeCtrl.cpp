#include "platform/MemoryTreeCtrl.h"

#include <algorithm>

struct MemoryTreeCtrl::Node {
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::wstring text;
  int image = 0;
  int selectedImage = 0;
  DWORD_PTR data = 0;
  UINT state = 0;
  // Position among the parent's children, kept so that the next sibling is
  // found without a search.
  size_t position = 0;
};

MemoryTreeCtrl::MemoryTreeCtrl() : m_root(std::make_unique<Node>()) {}
MemoryTreeCtrl::~MemoryTreeCtrl() = default;

HTREEITEM MemoryTreeCtrl::InsertItem(const std::wstring& text, int image, int selectedImage, HTREEITEM parent) {
  Node* owner = parent ? N(parent) : m_root.get();
  auto node = std::make_unique<Node>();
  node->parent = owner;
  node->text = text;
  node->image = image;
  node->selectedImage = selectedImage;
  node->position = owner->children.size();
  Node* raw = node.get();
  owner->children.push_back(std::move(node));
  ++m_count;
  return H(raw);
}

void MemoryTreeCtrl::Forget(Node* node) {
  if (H(node) == m_selected) m_selected = nullptr;
  if (H(node) == m_dropTarget) m_dropTarget = nullptr;
  --m_count;
  for (auto& child : node->children) Forget(child.get());
}

bool MemoryTreeCtrl::DeleteItem(HTREEITEM item) {
  if (!item) return false;
  Node* node = N(item);
  Node* owner = node->parent;
  Forget(node);
  owner->children.erase(owner->children.begin() + static_cast<std::ptrdiff_t>(node->position));
  for (size_t i = 0; i < owner->children.size(); ++i) owner->children[i]->position = i;
  return true;
}

bool MemoryTreeCtrl::DeleteAllItems() {
  m_root->children.clear();
  m_selected = m_dropTarget = nullptr;
  m_count = 0;
  m_firstLine = 0;
  return true;
}

HTREEITEM MemoryTreeCtrl::GetRootItem() const {
  return m_root->children.empty() ? nullptr : H(m_root->children.front().get());
}

HTREEITEM MemoryTreeCtrl::GetChildItem(HTREEITEM item) const {
  const Node* node = item ? N(item) : m_root.get();
  return node->children.empty() ? nullptr : H(node->children.front().get());
}

HTREEITEM MemoryTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (!item) return nullptr;
  const Node* node = N(item);
  const auto& siblings = node->parent->children;
  return node->position + 1 < siblings.size() ? H(siblings[node->position + 1].get()) : nullptr;
}

HTREEITEM MemoryTreeCtrl::GetParentItem(HTREEITEM item) const {
  if (!item || N(item)->parent == m_root.get()) return nullptr;
  return H(N(item)->parent);
}

std::wstring MemoryTreeCtrl::GetItemText(HTREEITEM item) const { return item ? N(item)->text : std::wstring(); }
void MemoryTreeCtrl::SetItemText(HTREEITEM item, const std::wstring& text) {
  if (item) N(item)->text = text;
}
void MemoryTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  image = item ? N(item)->image : 0;
  selectedImage = item ? N(item)->selectedImage : 0;
}
void MemoryTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  if (!item) return;
  N(item)->image = image;
  N(item)->selectedImage = selectedImage;
}
DWORD_PTR MemoryTreeCtrl::GetItemData(HTREEITEM item) const { return item ? N(item)->data : 0; }
void MemoryTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (item) N(item)->data = data;
}
UINT MemoryTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const { return item ? N(item)->state & mask : 0; }
void MemoryTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  if (item) N(item)->state = (N(item)->state & ~mask) | (state & mask);
}
void MemoryTreeCtrl::SelectItem(HTREEITEM item) {
  m_selected = item;
  for (Node* up = item ? N(item)->parent : nullptr; up && up != m_root.get(); up = up->parent) up->state |= TVIS_EXPANDED;
}

void MemoryTreeCtrl::Expand(HTREEITEM item) {
  if (item && !N(item)->children.empty()) N(item)->state |= TVIS_EXPANDED;
}

void MemoryTreeCtrl::VisibleRows(std::vector<std::pair<Node*, int>>& rows) const {
  // Depth-first over expanded items, without recursion (deep folders).
  std::vector<std::pair<Node*, int>> stack;
  for (auto it = m_root->children.rbegin(); it != m_root->children.rend(); ++it) stack.push_back({it->get(), 0});
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    rows.push_back({node, depth});
    if (node->state & TVIS_EXPANDED)
      for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) stack.push_back({it->get(), depth + 1});
  }
}

HTREEITEM MemoryTreeCtrl::HitTest(int x, int y) const {
  if (!m_client.Contains(x, y)) return nullptr;
  std::vector<std::pair<Node*, int>> rows;
  VisibleRows(rows);
  const int row = (y - m_client.top) / kRowHeight + m_firstLine;
  return row >= 0 && row < static_cast<int>(rows.size()) ? H(rows[static_cast<size_t>(row)].first) : nullptr;
}

bool MemoryTreeCtrl::GetItemRect(HTREEITEM item, TreeRect* rect, bool textOnly) const {
  std::vector<std::pair<Node*, int>> rows;
  VisibleRows(rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (H(rows[i].first) != item) continue;
    const int top = m_client.top + (static_cast<int>(i) - m_firstLine) * kRowHeight;
    const int left = textOnly ? m_client.left + (rows[i].second + 1) * GetIndent() + 20 : m_client.left;
    const int right = textOnly ? left + 8 * static_cast<int>(rows[i].first->text.size()) : m_client.right;
    *rect = TreeRect{left, top, right, top + kRowHeight};
    return true;
  }
  return false;
}

void MemoryTreeCtrl::SelectDropTarget(HTREEITEM item) {
  if (m_dropTarget) N(m_dropTarget)->state &= ~TVIS_DROPHILITED;
  m_dropTarget = item;
  if (item) N(item)->state |= TVIS_DROPHILITED;
}

void MemoryTreeCtrl::ScrollLines(int lines) { m_firstLine = std::max(0, m_firstLine + lines); }
