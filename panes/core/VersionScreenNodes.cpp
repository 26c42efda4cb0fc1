#include "panes/core/VersionScreenNodes.h"

#include <new>
#include <vector>

#include "server/DBManager.h"
#include "server/ProjectTreeItemData.h"

namespace {

// A row of the version and the screen it holds.
struct RowScreen {
  std::uint32_t row;
  std::uint32_t screen;
};

template <typename T>
void Add(pellora::BlockArray<T>& array, const T& value) {
  if (!array.Append(value)) throw std::bad_alloc();
}

}  // namespace

VersionScreenNodes::VersionScreenNodes(const CTreeCtrl& tree, HTREEITEM versionItem, const CDBManager& db,
                                       int projectSeq, int versionSeq)
    : m_screenOfSeq(db.m_uis.size()), m_screenOfNumber(db.m_uis.size()) {
  // uiNumbers repeat across versions, so only this version's records
  // count; the first live record of a number is the parent, and a screen
  // listed twice takes its last row.
  pellora::BlockArray<RowScreen> rows;
  for (size_t i = 0; i < db.m_uis.size(); ++i) {
    const DBUIInfo& ui = db.m_uis[i];
    if (ui.uiSeq == -1 || ui.projectSeq != projectSeq || ui.versionSeq != versionSeq) continue;
    const auto fresh = static_cast<std::uint32_t>(m_screens.size());
    const std::uint32_t screen = m_screenOfSeq.Insert(ui.uiSeq, fresh);
    if (screen == fresh) Add(m_screens, Screen{});
    m_screens[screen].row = static_cast<std::uint32_t>(i);
    m_screens[screen].parentNumber = ui.parentUiNumber;
    m_screenOfNumber.Insert(ui.uiNumber, screen);
    Add(rows, RowScreen{static_cast<std::uint32_t>(i), screen});
  }
  // A screen already shown keeps its node and gets its children.
  Collect(tree, versionItem);
  for (size_t s = 0; s < m_screens.size(); ++s)
    if (m_screens[s].parentNumber != 0) m_screens[s].parent = m_screenOfNumber.Find(m_screens[s].parentNumber);
  for (size_t k = 0; k < rows.size(); ++k) {
    Screen& screen = m_screens[rows[k].screen];
    if (screen.row != rows[k].row || screen.node) continue;
    screen.position = static_cast<std::uint32_t>(m_waiting.size());
    Add(m_waiting, rows[k].screen);
  }
  PlacingOrder();
}

// Descendants before the node that holds them, as a search of the tree from
// the version meets them; the first node met for a screen is its node.
void VersionScreenNodes::Collect(const CTreeCtrl& tree, HTREEITEM item) {
  for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
    Collect(tree, child);
    const ProjectTreeItemData* data = GetNodeData(tree, child);
    if (!data || data->nodeType != NODE_SCREEN) continue;
    const std::uint32_t screen = m_screenOfSeq.Find(data->nServerSeq);
    if (screen != kNone && !m_screens[screen].node) m_screens[screen].node = child;
  }
}

// The order is that of rounds over the list: each round places, in list
// order, every waiting screen whose parent has its node by then, until a
// round places none; what is left (a loop of parents and what hangs from
// it) then goes in list order, under its parent if that was placed just
// before and under the version otherwise. So a screen whose parent waits
// goes in its parent's round when listed after the parent and in the next
// round when listed before it: the rounds are worked out along the parent
// chains, each screen once, rather than by going over the list again and
// again.
void VersionScreenNodes::PlacingOrder() {
  constexpr std::uint32_t kUnknown = 0;
  constexpr std::uint32_t kLoop = UINT32_MAX;  // never placed by a round
  constexpr std::uint32_t kOnChain = UINT32_MAX - 1;
  auto waitingParent = [&](std::uint32_t s) {
    const std::uint32_t parent = m_screens[s].parent;
    return parent != kNone && !m_screens[parent].node ? parent : kNone;
  };
  std::uint32_t lastRound = 0;
  std::vector<std::uint32_t> chain;
  for (size_t p = 0; p < m_waiting.size(); ++p) {
    std::uint32_t s = m_waiting[p];
    chain.clear();
    while (m_screens[s].pass == kUnknown) {
      const std::uint32_t up = waitingParent(s);
      if (up == kNone) {
        m_screens[s].pass = 1;
        break;
      }
      m_screens[s].pass = kOnChain;
      chain.push_back(s);
      s = up;
    }
    for (size_t k = chain.size(); k-- > 0;) {
      Screen& screen = m_screens[chain[k]];
      const Screen& up = m_screens[waitingParent(chain[k])];
      screen.pass = up.pass >= kOnChain ? kLoop : up.pass + (up.position > screen.position ? 1 : 0);
    }
  }
  for (size_t p = 0; p < m_waiting.size(); ++p)
    if (m_screens[m_waiting[p]].pass != kLoop && m_screens[m_waiting[p]].pass > lastRound)
      lastRound = m_screens[m_waiting[p]].pass;
  // By round, and in list order within one: a counting sort.
  auto slot = [&](std::uint32_t s) { return m_screens[s].pass == kLoop ? lastRound + 1 : m_screens[s].pass; };
  std::vector<size_t> start(static_cast<size_t>(lastRound) + 3, 0);
  for (size_t p = 0; p < m_waiting.size(); ++p) ++start[slot(m_waiting[p]) + 1];
  for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  for (size_t p = 0; p < m_waiting.size(); ++p) Add(m_order, std::uint32_t{0});
  for (size_t p = 0; p < m_waiting.size(); ++p) m_order[start[slot(m_waiting[p])]++] = m_waiting[p];
}

HTREEITEM VersionScreenNodes::ParentNode(size_t k) const {
  const std::uint32_t parent = m_screens[m_order[k]].parent;
  return parent == kNone ? nullptr : m_screens[parent].node;
}

HTREEITEM VersionScreenNodes::NodeOfNumber(int uiNumber) const {
  const std::uint32_t screen = m_screenOfNumber.Find(uiNumber);
  return screen == kNone ? nullptr : m_screens[screen].node;
}
