// The object combo's view of a canvas, as the main frame gives it, for the
// tests and benchmarks that run the combo's core beside a canvas view.
// Header only: for programs that link the canvas view and the panes' core.
#pragma once

#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "panes/core/ObjectComboBox.h"

namespace canvastest {

struct ComboOnView : ObjectComboCanvas {
  explicit ComboOnView(CVerraneView* v = nullptr) : view(v) {}
  CUIComponentList* GetComponentList() override { return view->GetAssistantList(); }
  void InitProperty() override { view->InitProperty(); }
  void RefreshProperties() override { view->RefreshProperties(); }
  void Invalidate() override { view->Invalidate(); }
  void SelectionChanging() override { view->SelectionChanging(); }
  void SelectionChanged() override { view->SelectionChanged(); }
  CVerraneView* view;
};

}  // namespace canvastest
