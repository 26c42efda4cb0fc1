// The component clipboard of the canvas.
#include "canvas/view/VerraneView.h"

int CVerraneView::CopyToClipboard() { return 0; }
int CVerraneView::ClipAlloc(CUIComponent*, int) { return 0; }
void CVerraneView::PasteFromClipboard() {}
void CVerraneView::PasteBesideOriginals() {}
void CVerraneView::PasteStacked(int) {}
