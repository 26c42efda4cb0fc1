// The canvas's in-place text editor.
#include "canvas/view/VerraneView.h"

void CVerraneView::BeginTextEdit() {}
void CVerraneView::EndTextEdit() {}
void CVerraneView::CancelTextEdit() {}
bool CVerraneView::IsTextEditing() const { return false; }
