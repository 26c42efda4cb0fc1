/*
 * Keeps the folded IDs in use on a screen in a hash set, so FirstFreeId tests each candidate with
 * one lookup. Rebuild fills the set from the top-level components and the cells of holders.
 * IsCurrent checks the top-level count, the rename counter and each holder's hasChildren and cell
 * count against what was recorded, and any difference forces a rebuild. NoteAdded and
 * NoteCellAdded extend the set in place only when the counts show exactly one append; otherwise
 * they mark it unbuilt for the next query.
 */
#include "components/ComponentIdIndex.h"

#include <cwctype>

#include "components/UIComponent.h"

namespace {

// The key of an ID: equal keys exactly when EqualsNoCase holds.
std::wstring Folded(const std::wstring& id) {
  std::wstring key(id.size(), L'\0');
  for (size_t i = 0; i < id.size(); ++i) key[i] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(id[i])));
  return key;
}

// A List is tracked even with no cells yet, so that cells added to it later are noticed.
bool MayHoldCells(const CUIComponent* c) { return c->type == UI_LIST || c->hasChildren != 0 || !c->children.empty(); }

}  // namespace

bool ComponentIdIndex::IsCurrent(const std::vector<CUIComponent*>& components) const {
  if (!m_built || m_topLevel != components.size() || m_renames != CUIComponent::IdRenames()) return false;
  for (const auto& [holder, seen] : m_holders) {
    // Catches cells added or removed, or hasChildren changed, behind the index's back.
    if (holder->hasChildren != seen.hasChildren || holder->children.size() != seen.cells) return false;
  }
  return true;
}

void ComponentIdIndex::Insert(const CUIComponent* component) {
  m_used.insert(Folded(component->ID));
  if (!MayHoldCells(component)) return;
  Holder& seen = m_holders[component];
  seen.hasChildren = component->hasChildren;
  seen.cells = component->children.size();
  // Cells of a holder whose hasChildren is not 1 reserve no IDs, but the holder stays tracked so a
  // later change of hasChildren forces a rebuild.
  if (component->hasChildren != 1) return;
  for (const CUIComponent* cell : component->children) {
    if (cell) m_used.insert(Folded(cell->ID));
  }
}

void ComponentIdIndex::Rebuild(const std::vector<CUIComponent*>& components) {
  m_used.clear();
  m_holders.clear();
  m_firstCandidate.clear();
  m_used.reserve(components.size() * 2);
  for (const CUIComponent* c : components) {
    if (c) Insert(c);
  }
  m_topLevel = components.size();
  m_renames = CUIComponent::IdRenames();
  m_built = true;
}

std::wstring ComponentIdIndex::FirstFreeId(const std::vector<CUIComponent*>& components, const std::wstring& prefix) {
  if (!IsCurrent(components)) Rebuild(components);
  const std::wstring key = Folded(prefix);
  // The search resumes from the number last found, and Rebuild clears it. For example, with
  // Button1 and Button2 used, n steps 1, 2, 3 and the call gives Button3; the next call starts at
  // 3.
  long long& n = m_firstCandidate.try_emplace(key, 1).first->second;
  while (m_used.count(key + std::to_wstring(n))) ++n;
  return prefix + std::to_wstring(n);
}

void ComponentIdIndex::NoteAdded(const std::vector<CUIComponent*>& components, const CUIComponent* component) {
  // Only an index that was current before this add may follow it.
  if (!m_built || m_topLevel + 1 != components.size() || m_renames != CUIComponent::IdRenames()) {
    m_built = false;
    return;
  }
  if (component) Insert(component);
  m_topLevel = components.size();
}

void ComponentIdIndex::NoteCellAdded(const CUIComponent* parent, const CUIComponent* cell) {
  if (!m_built) return;
  const auto found = m_holders.find(parent);
  // A List outside the list (not on the screen yet) does not count its cells.
  if (found == m_holders.end()) return;
  Holder& seen = found->second;
  // Any count other than one more means cells changed elsewhere.
  if (seen.cells + 1 != parent->children.size() || seen.hasChildren != parent->hasChildren) {
    m_built = false;
    return;
  }
  seen.cells = parent->children.size();
  if (parent->hasChildren == 1 && cell) m_used.insert(Folded(cell->ID));
}
