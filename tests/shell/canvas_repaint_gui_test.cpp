// What the user sees after clicks between overlapping components, arrow
// keys and property edits in the grid, at 100 % and 150 %: the X server shows exactly what a repaint of the whole canvas
// shows, no tracker or old text left behind. Pictures in the build folder.
#include <functional>
#include <string>

#include "panes/core/PropertyCtrl.h"
#include "canvas/view/PropertyRowNames.h"
#include "tests/shell/screen_canvas_fixture.h"

namespace {

// The first client point where the two pictures differ, or "". The
// scroll bars along the right and bottom edges come and go with the
// pointer: they are left out.
std::string FirstDifference(const ScreenPixels& a, const ScreenPixels& b) {
  constexpr int kScrollBars = 16;
  if (a.image.GetSize() != b.image.GetSize()) return "size";
  for (int y = 0; y < a.image.GetHeight() - kScrollBars; ++y)
    for (int x = 0; x < a.image.GetWidth() - kScrollBars; ++x)
      if (a.At(x, y) != b.At(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// A suite of its own: the fixture's tests live in another program file.
class CanvasRepaintGuiTest : public ScreenCanvasGuiTest {};

TEST_F(CanvasRepaintGuiTest, WhatEachEditLeavesOnScreenIsWhatAWholeRepaintShows) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  CUIComponentList& list = *doc->m_pComponentList;
  CUIComponent* button = list.GetAt(0);
  // A Label lying over the right half of the Button.
  CUIComponent* over = CreateComponent(UI_LABEL, 140, 150, 480, 762);
  over->width = 200;
  over->height = 60;
  over->Text = L"Over";
  list.Add(over, FALSE);
  pellora::ui::PropertyGrid* grid = ui.GetPropertyGrid();
  ASSERT_NE(grid, nullptr);
  auto* rows = dynamic_cast<CPropertyCtrl*>(grid);
  ASSERT_NE(rows, nullptr);

  wxUIActionSimulator sim;
  for (int zoom : {100, 150}) {
    SCOPED_TRACE(zoom);
    doc->m_nZoom = zoom;
    view->RecalcLayout();
    view->Invalidate();
    Pump(300);
    const int z = zoom;
    auto at = [&](int x, int y) {
      const wxPoint start = window->GetViewStart();
      return window->wxWindow::ClientToScreen(wxPoint(view->m_rcCanvas.left + z * x / 100 - start.x,
                                                      view->m_rcCanvas.top + z * y / 100 - start.y));
    };
    auto click = [&](int x, int y) {
      sim.MouseMove(at(x, y));
      Pump(50);
      sim.MouseClick();
    };
    // The user's edit of a grid row, as the wx grid commits it.
    auto edit = [&](UINT row, const std::wstring& typed) {
      CPropertyData* found = rows->FindPropertyByName(PropertyRowName(row));
      ASSERT_NE(found, nullptr);
      ASSERT_TRUE(rows->AcceptEditedText(*found, typed));
      found->StoreEditedText(typed);
      rows->OnPropertyChanged(found);
    };
    struct Step {
      const char* what;
      std::function<void()> act;
      std::function<bool()> done;
    } steps[] = {
        {"a click on the Button's uncovered part", [&] { click(60, 140); }, [&] { return button->selected == 1; }},
        {"a click on the Label over it", [&] { click(200, 170); }, [&] { return over->selected && !button->selected; }},
        {"a click through the stack", [&] { click(200, 170); }, [&] { return button->selected && !over->selected; }},
        {"the right arrow", [&] { sim.Char(WXK_RIGHT); }, [&] { return button->x == 45; }},
        {"the down arrow", [&] { sim.Char(WXK_DOWN); }, [&] { return button->y == 125; }},
        {"the grid's X", [&] { edit(property_rows::kX, L"70"); }, [&] { return button->x == 70; }},
        {"the grid's text", [&] { edit(property_rows::kSubjectText, L"Changed"); },
         [&] { return button->Text == L"Changed"; }},
        {"a click on the empty screen", [&] { click(400, 450); }, [&] { return !list.GetFirstSelected(); }},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.act();
      Pump(300);
      EXPECT_TRUE(step.done());
      const ScreenPixels shown(window);
      view->Invalidate();
      Pump(300);
      const ScreenPixels whole(window);
      const std::string difference = FirstDifference(shown, whole);
      EXPECT_EQ(difference, "");
      if (!difference.empty()) {
        shown.image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/canvas_repaint_stale.png", wxBITMAP_TYPE_PNG);
        whole.image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/canvas_repaint_whole.png", wxBITMAP_TYPE_PNG);
      }
    }
    const ScreenPixels last(window);
    last.image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/canvas_repaint_" + std::to_string(zoom) + ".png",
                        wxBITMAP_TYPE_PNG);
    // Back where the next zoom starts.
    button->x = 40;
    button->y = 120;
  }
}

}  // namespace
