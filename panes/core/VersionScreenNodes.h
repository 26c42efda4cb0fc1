// The screen and folder nodes one read of a version adds to the project
// tree, from the version's cached list: each screen under the node of its
// parent's number, whatever the list order, in time that grows with the
// number of screens and no faster.
#pragma once

#include <cstdint>

#include "platform/BlockArray.h"
#include "platform/IntKeyIndex.h"
#include "platform/tree.h"

class CDBManager;

class VersionScreenNodes {
 public:
  VersionScreenNodes(const CTreeCtrl& tree, HTREEITEM versionItem, const CDBManager& db, int projectSeq,
                     int versionSeq);

  // The node the version shows for the screen of that number, or null.
  HTREEITEM NodeOfNumber(int uiNumber) const;

  // The screens still to get a node, in the order they are placed.
  size_t Count() const { return m_order.size(); }
  // The list row of the k-th screen to place.
  size_t Row(size_t k) const { return m_screens[m_order[k]].row; }
  // The node the k-th screen goes under, or null for the version itself.
  HTREEITEM ParentNode(size_t k) const;
  // The node made for the k-th screen (null when none could be made).
  void Placed(size_t k, HTREEITEM item) { m_screens[m_order[k]].node = item; }

 private:
  static constexpr std::uint32_t kNone = pellora::IntKeyIndex::kNone;
  // One per uiSeq of the version, on the last row that holds it.
  struct Screen {
    std::uint32_t row = 0;
    int parentNumber = 0;
    std::uint32_t parent = kNone;    // the parent's screen
    std::uint32_t position = kNone;  // among those waiting for a node, in row order
    std::uint32_t pass = 0;          // see PlacingOrder
    HTREEITEM node = nullptr;
  };

  void Collect(const CTreeCtrl& tree, HTREEITEM item);
  void PlacingOrder();

  pellora::IntKeyIndex m_screenOfSeq;
  pellora::IntKeyIndex m_screenOfNumber;
  pellora::BlockArray<Screen> m_screens;
  pellora::BlockArray<std::uint32_t> m_waiting;  // screens without a node, in row order
  pellora::BlockArray<std::uint32_t> m_order;    // the same, in placing order
};
