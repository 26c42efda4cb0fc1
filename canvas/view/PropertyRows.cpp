#include "canvas/view/VerraneView.h"

#include "platform/ui.h"

pellora::ui::PropertyGrid* CVerraneView::GetPropertyGrid() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->GetPropertyGrid() : nullptr;
}
