/*
 * Records the IDs already moved in g_arrMovedComponentIDs and moves one component to either end of
 * a z-order.
 */
#include "components/ZOrderMoves.h"

#include <utility>

#include "platform/text/TextFunctions.h"
#include "appbase/AppGlobals.h"

bool IsMovedComponentID(const std::wstring& id) { return StringArrayContains(id, &g_arrMovedComponentIDs); }

// Duplicates are appended again.
void AddMovedComponentID(const std::wstring& id) { g_arrMovedComponentIDs.push_back(id); }

void MoveToZOrderEnd(std::vector<CUIComponent*>& order, size_t index, bool toBack) {
  if (index >= order.size()) return;
  if (toBack) {
    // Adjacent swaps keep the others in order: index 2 of [A,B,C,D] to the back gives [C,A,B,D].
    for (; index > 0; --index) std::swap(order[index], order[index - 1]);
  } else {
    for (; index + 1 < order.size(); ++index) std::swap(order[index], order[index + 1]);
  }
}
