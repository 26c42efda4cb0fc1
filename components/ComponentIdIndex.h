// The IDs in use on one screen, kept beside its component list so that a new
// component's first free "<prefix><n>" is found without searching the whole
// list for every candidate number. The index is a cache: it follows the
// list's own adds, and is rebuilt from the components whenever something
// else may have changed them (a delete, a rename, cells added or removed
// outside the list, components put into the vector directly).
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CUIComponent;

class ComponentIdIndex {
 public:
  // The first free prefix + n (n = 1, 2, ...) over the top-level components
  // and the cells of those whose hasChildren is 1, without case.
  std::wstring FirstFreeId(const std::vector<CUIComponent*>& components, const std::wstring& prefix);
  // The list appended this component on top.
  void NoteAdded(const std::vector<CUIComponent*>& components, const CUIComponent* component);
  // This cell was appended to the cells of parent.
  void NoteCellAdded(const CUIComponent* parent, const CUIComponent* cell);
  void Invalidate() { m_built = false; }

 private:
  // What the index saw of a component that holds or may hold cells.
  struct Holder {
    int hasChildren = 0;
    size_t cells = 0;
  };

  bool IsCurrent(const std::vector<CUIComponent*>& components) const;
  void Rebuild(const std::vector<CUIComponent*>& components);
  void Insert(const CUIComponent* component);

  bool m_built = false;
  size_t m_topLevel = 0;
  unsigned long long m_renames = 0;
  std::unordered_set<std::wstring> m_used;  // folded as EqualsNoCase folds
  std::unordered_map<const CUIComponent*, Holder> m_holders;
  // Per folded prefix: every number below it is in use.
  std::unordered_map<std::wstring, long long> m_firstCandidate;
};
