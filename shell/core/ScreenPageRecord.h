// The frame's own record of its open screen pages and of the one shown.
// The notebook's selection is an index, out of step with its pages while
// one is being removed; this record is asked instead. A page being removed
// is neither shown nor taken as shown again.
#pragma once

#include <algorithm>
#include <vector>

namespace pellora::shell {

template <class Page>
class ScreenPageRecord {
 public:
  void Add(Page* page) {
    if (page && !Holds(page)) m_pages.push_back(page);
  }
  // The page is shown now; the page shown before is returned (null:
  // none). A page not held, or being removed, is not taken: the record
  // stays as it was and the page shown is returned.
  Page* Show(Page* page) {
    Page* before = m_shown;
    if (page && Holds(page) && page != m_removing) m_shown = page;
    return before;
  }
  // The page starts going: from now on it is not the page shown. True
  // when it was.
  bool BeginRemove(Page* page) {
    m_removing = page;
    if (m_shown != page) return false;
    m_shown = nullptr;
    return true;
  }
  // The page is gone: it is forgotten.
  void EndRemove(Page* page) {
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
    if (m_removing == page) m_removing = nullptr;
    if (m_shown == page) m_shown = nullptr;
  }
  Page* GetShown() const { return m_shown; }
  bool IsRemoving(const Page* page) const { return page && page == m_removing; }
  bool Holds(const Page* page) const { return std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end(); }
  size_t GetCount() const { return m_pages.size(); }

 private:
  std::vector<Page*> m_pages;
  Page* m_shown = nullptr;
  Page* m_removing = nullptr;
};

}  // namespace pellora::shell
