// Two looks at a screen tell where its drawing changed: the boxes of the
// components that changed, came or went, and nothing known when the
// stacking or the zoom changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/view/ScreenLooks.h"
#include "components/ComponentDrawing.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"

namespace {

using pellora::gfx::Rect;

// The fixture's three top-level components are a button, a label and a list; the list holds one
// label cell. Box measures a component's drawn bounds under the same context the looks use, so
// expected and reported boxes line up.
class ScreenLooksTest : public ::testing::Test {
 public:
  // Each case reruns SetUp after clearing the list, so a, b, board and cell point to fresh
  // components every time.
  void SetUp() override {
    a = Add(UI_BUTTON, 10, 10, 50, 30);
    b = Add(UI_LABEL, 100, 10, 50, 30);
    board = Add(UI_LIST, 10, 200, 200, 60);
    // The cell goes into board rather than the top-level list, so a change to it is expected to
    // report board's box.
    cell = CreateComponent(UI_LABEL, 20, 210, 480, 762);
    board->Add(cell, FALSE, &list);
    board->hasChildren = 1;
    cell->parent = board;
  }
  // The size passed to CreateComponent is replaced by w and h.
  CUIComponent* Add(int kind, int x, int y, int w, int h) {
    CUIComponent* c = CreateComponent(kind, x, y, 480, 762);
    c->width = w;
    c->height = h;
    list.Add(c, FALSE);
    return c;
  }
  Rect Box(const CUIComponent* c) const { return DrawnBounds(*c, context); }

  CUIComponentList list;
  DrawContext context{150, {30, 40}, 7};
  CUIComponent *a = nullptr, *b = nullptr, *board = nullptr, *cell = nullptr;
};

// A case's expected boxes are its before boxes followed by its after boxes; a move therefore
// reports the old box and then the new one.
TEST_F(ScreenLooksTest, TellsTheBoxesOfWhatChangedCameOrWent) {
  using T = ScreenLooksTest;
  struct Case {
    const char* what;
    std::function<void(T&)> change;
    // The boxes expected, read before and after the change.
    std::function<std::vector<Rect>(T&)> before, after;
  } cases[] = {
      {"nothing", [](T&) {}, [](T&) { return std::vector<Rect>{}; }, [](T&) { return std::vector<Rect>{}; }},
      {"a colour of one not selected", [](T& t) { t.b->SetFontColor(0x0000FF); },
       [](T& t) { return std::vector<Rect>{t.Box(t.b)}; }, [](T& t) { return std::vector<Rect>{t.Box(t.b)}; }},
      {"a move", [](T& t) { t.a->x += 7; }, [](T& t) { return std::vector<Rect>{t.Box(t.a)}; },
       [](T& t) { return std::vector<Rect>{t.Box(t.a)}; }},
      {"a selection", [](T& t) { t.a->selected = 1; }, [](T& t) { return std::vector<Rect>{t.Box(t.a)}; },
       [](T& t) { return std::vector<Rect>{t.Box(t.a)}; }},
      {"a List's ID, its caption", [](T& t) { t.board->SetID(L"Rows"); },
       [](T& t) { return std::vector<Rect>{t.Box(t.board)}; }, [](T& t) { return std::vector<Rect>{t.Box(t.board)}; }},
      {"a cell's text: the whole List", [](T& t) { t.cell->Text = L"Other"; },
       [](T& t) { return std::vector<Rect>{t.Box(t.board)}; }, [](T& t) { return std::vector<Rect>{t.Box(t.board)}; }},
      {"one more on top", [](T& t) { t.Add(UI_BUTTON, 300, 300, 40, 40); }, [](T&) { return std::vector<Rect>{}; },
       [](T& t) { return std::vector<Rect>{t.Box(t.list.components.back())}; }},
      {"one gone",
       [](T& t) {
         t.a->selected = 1;
         t.list.DeleteSelected();
       },
       [](T& t) { return std::vector<Rect>{t.Box(t.a)}; }, [](T&) { return std::vector<Rect>{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.DeleteAll();
    SetUp();
    // Before boxes are read ahead of the change, because afterwards a has moved or been deleted.
    const std::vector<Rect> boxesBefore = c.before(*this);
    const ScreenLooks before(list, context);
    c.change(*this);
    std::vector<Rect> expected = boxesBefore;
    for (const Rect& r : c.after(*this)) expected.push_back(r);
    // An empty optional means the change can't be told as boxes; here every case must give a list.
    const std::optional<std::vector<Rect>> changed = ScreenLooks(list, context).ChangedSince(before);
    ASSERT_TRUE(changed);
    EXPECT_EQ(*changed, expected);
  }
}

// Swapping two components changes only their stacking, and the looks then report nothing known.
// Swapping them back makes the change known again, which shows the order is compared with the
// earlier look.
TEST_F(ScreenLooksTest, ANewStackingOrAnotherZoomIsNotKnown) {
  const ScreenLooks before(list, context);
  std::swap(list.components[0], list.components[1]);
  EXPECT_FALSE(ScreenLooks(list, context).ChangedSince(before));
  std::swap(list.components[0], list.components[1]);
  EXPECT_TRUE(ScreenLooks(list, context).ChangedSince(before));
  DrawContext zoomed = context;
  // Only the zoom differs from the earlier look.
  zoomed.zoom = 200;
  EXPECT_FALSE(ScreenLooks(list, zoomed).ChangedSince(before));
}

}  // namespace
