#include "canvas/view/VerraneView.h"

// The grid tells its owner of an edit or a new selected row.
std::intptr_t CVerraneView::SendMessage(UINT message, std::uintptr_t, std::intptr_t) {
  if (message == pellora::ui::WM_PROPERTY_DATA_CHANGED) return PropertyDataChanged();
  if (message == pellora::ui::WM_PROPERTY_SELECTION_CHANGED) return PropertySelectionChanged();
  return 0;
}
