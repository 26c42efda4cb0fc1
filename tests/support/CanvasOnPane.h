// An open screen whose canvas owns a real properties pane's grid, with
// the history and the canvas as the active one, for the display tests that
// type into the pane; the grid is let go at the end.
#pragma once

#include <wx/app.h>

#include <memory>

#include "appbase/DocTemplate.h"
#include "canvas/view/CanvasWindow.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "panes/core/PropertyCtrl.h"
#include "tests/support/RecordingUi.h"

// A recording user interface whose grid is the pane's.
struct PaneUi : RecordingUi {
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return grid; }
  CPropertyCtrl* grid = nullptr;
};

// The canvas as the grid's owner: its window handles a posted message
// later, as the wx host's CallAfter does.
struct CallAfterCanvasWindow : CanvasWindow {
  void Invalidate(bool) override {}
  void SetScrollSizes(int, int) override {}
  pellora::gfx::Point GetScrollPosition() const override { return {}; }
  bool GetParentClientSize(int*, int*) const override { return false; }
  void SetCursor(CanvasCursor) override {}
  void SetFocus() override {}
  pellora::gfx::Point ScreenToClient(pellora::gfx::Point p) const override { return p; }
  pellora::gfx::Point ClientToScreen(pellora::gfx::Point p) const override { return p; }
  bool TrackPopupMenu(const pellora::ui::Menu&, int, int) override { return false; }
  void PostMessage(UINT message) override {
    wxTheApp->CallAfter([this, message] {
      if (view) view->OnMessage(message);
    });
  }
  CVerraneView* view = nullptr;
};

// An open screen whose canvas owns the pane's grid, with the history and
// the canvas as the active one; the grid is let go at the end.
struct CanvasOnPane {
  explicit CanvasOnPane(CPropertyCtrl& paneGrid) : grid(paneGrid) {
    ui.grid = &grid;
    SetHistoryDlg(&history);
    doc = static_cast<CVerraneDoc*>(docs.OpenDocumentFile());
    if (!doc) return;  // the test's ASSERT on view tells
    doc->m_pComponentList->screenWidth = 480;
    doc->m_pComponentList->screenHeight = 762;
    view = static_cast<CVerraneView*>(doc->GetView());
    window.view = view;
    view->SetWindow(&window);
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(view); });
  }
  ~CanvasOnPane() {
    SetActiveCanvasSource(nullptr);
    if (view) view->SetWindow(nullptr);
    grid.InitProperty();
    SetHistoryDlg(nullptr);
  }
  // A component of the kind on the screen, the one selected.
  CUIComponent* AddSelected(int kind) {
    CUIComponent* c = CreateComponent(kind, 10, 20, 480, 762);
    doc->m_pComponentList->Add(c, FALSE);
    c->selected = 1;
    return c;
  }

  CPropertyCtrl& grid;
  PaneUi ui;
  HistoryDlg history;
  CDocTemplate docs{130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); }};
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;
  CallAfterCanvasWindow window;
};
