#include "canvas/view/VerraneView.h"

// The grid tells its owner of an edit or a new selected row; the property
// changes answer here.
std::intptr_t CVerraneView::SendMessage(UINT, std::uintptr_t, std::intptr_t) { return 0; }
