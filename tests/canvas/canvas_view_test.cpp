// The canvas view without a window: what it draws into a buffer, the
// context menu's items, the cursor over handles, the wheel and activation.
#include <gtest/gtest.h>

#include <cairo.h>

#include <map>

#include "appbase/AppGlobals.h"
#include "appbase/DocTemplate.h"
#include "appbase/LangString.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Surface.h"
#include "server/DBManager.h"
#include "tests/canvas/CanvasViewFixture.h"

using pellora::gfx::Color;
using pellora::gfx::Point;
using pellora::gfx::Surface;

namespace {

TEST_F(CanvasViewTest, LayoutFromTheDeviceRecord) {
  // The screen rect is 480 wide and 762 high (825 - 63), and 762 plus the 38-pixel status bar
  // gives the 800 device height. The buffer is 1000 wide, with 260 on each side of the screen, so
  // only the height overflows. This is why the scroll size is {530, 850}: only the 850 buffer
  // height is carried over.
  EXPECT_EQ(view->m_nDeviceWidth, 480);
  EXPECT_EQ(view->m_nDeviceHeight, 800);
  EXPECT_EQ(view->m_nStatusBarHeight, 38);
  EXPECT_EQ(view->m_rcCanvas, (EdgeRect{260, 63, 740, 825}));
  EXPECT_EQ(view->m_nBufferWidth, 1000);
  EXPECT_EQ(view->m_nBufferHeight, 850);
  EXPECT_FALSE(view->m_bHorzOverflow);
  EXPECT_TRUE(view->m_bVertOverflow);
  EXPECT_EQ(window.scrollSize, (Point{530, 850}));
  EXPECT_EQ(view->m_assistant.m_nScreenWidth, 480);
  EXPECT_EQ(view->m_assistant.m_nScreenHeight, 762);
  // The skin rect starts above the buffer (a negative top) and ends below it, so drawing the skin
  // must accept clipping on both ends.
  EXPECT_EQ(view->GetDeviceSkinRect(), (pellora::gfx::Rect{232, -87, 536, 1048}));
  int x = 0, y = 0;
  // ClientToDesign accepts the canvas's top-left pixel but rejects (740, 825), so the right and
  // bottom edges of m_rcCanvas are exclusive.
  EXPECT_TRUE(view->ClientToDesign(260, 63, &x, &y));
  EXPECT_FALSE(view->ClientToDesign(740, 825, &x, &y));
  // Without a parent frame the buffer is kept.
  window.hasParent = false;
  // At 50 % the scroll size shrinks to {290, 450} while the buffer width stays 1000.
  doc->m_nZoom = 50;
  view->RecalcLayout();
  EXPECT_EQ(view->m_nBufferWidth, 1000);
  EXPECT_EQ(window.scrollSize, (Point{290, 450}));
}

TEST_F(CanvasViewTest, OneFrameDrawsClearFrameScreenAndStatusBar) {
  auto target = Paint(view);
  // (5, 5) is the clear colour. (259, 24) is one pixel left of the canvas and one above the status
  // bar (63 - 38 = 25), so it lands on the frame. (740, 825) is just past the canvas's exclusive
  // corner.
  EXPECT_EQ(target->GetPixel(5, 5), Color(0xFFE6E6E6));
  EXPECT_EQ(target->GetPixel(259, 24), Color(0xFF969696));
  EXPECT_EQ(target->GetPixel(740, 825), Color(0xFF969696));
  EXPECT_EQ(target->GetPixel(500, 400), Color(0xFF204060));
  // The Android bar is dark; the skin shows beside the screen.
  const Color bar = target->GetPixel(262, 30);
  EXPECT_LT(bar.R(), 0x50);
  EXPECT_NE(target->GetPixel(245, 400), Color(0xFFE6E6E6));
  // Scrolled: the buffer is copied at (-x, -y).
  window.scroll = {0, 100};
  auto scrolled = Paint(view);
  // A vertical scroll of 100 moves every buffer pixel up by 100: (500, 400) shows at (500, 300),
  // and the frame corner moves from 825 to 725.
  EXPECT_EQ(scrolled->GetPixel(500, 300), Color(0xFF204060));
  EXPECT_EQ(scrolled->GetPixel(740, 725), Color(0xFF969696));
}

TEST_F(CanvasViewTest, FullScreenHasNoStatusBarAndTheFrameHugsTheCanvas) {
  view->SetFullScreen(TRUE);
  view->RecalcLayout();
  EXPECT_EQ(view->m_rcCanvas, (EdgeRect{260, 25, 740, 825}));
  auto target = Paint(view);
  EXPECT_EQ(target->GetPixel(262, 30), Color(0xFF204060));
  EXPECT_EQ(target->GetPixel(259, 24), Color(0xFF969696));
}

TEST_F(CanvasViewTest, IphoneCodesGetTheLightStatusBar) {
  // This document is opened with code 2001, so its layout comes from its own device record. That
  // is why the bar is sampled relative to that view's m_rcCanvas and not at fixed pixels.
  CVerraneDoc* other = Open(2001);
  auto* v = static_cast<CVerraneView*>(other->GetView());
  auto target = Paint(v);
  // This samples two pixels inside the left edge, on the status bar's first row (38 above the
  // canvas top).
  const Color bar = target->GetPixel(v->m_rcCanvas.left + 2, v->m_rcCanvas.top - 38);
  EXPECT_GT(bar.R(), 0xD0);
}

TEST_F(CanvasViewTest, GridDotUnderOrOverAFilledComponent) {
  CUIComponent* label = Add(UI_LABEL, 0, 0, 100, 100);
  label->BackgroundMode = 0;
  label->BackgroundColor = RGB(255, 0, 0);
  label->Text.clear();
  g_GridSettings.bGridUse = 1;
  g_GridSettings.nGridGap = 20;
  g_GridSettings.szGridColor = L"0000FF";
  g_GridSettings.nGridPos = 0;
  auto under = Paint(view);
  // (40, 40) is a grid point (a multiple of the 20 gap) inside the red label. With nGridPos 0 the
  // label covers the dot.
  EXPECT_EQ(under->GetPixel(260 + 40, 63 + 40), Color(0xFFFF0000));
  EXPECT_EQ(under->GetPixel(260 + 200, 63 + 200), Color(0xFF0000FF));  // a dot on the screen
  // (201, 200) is one pixel past a grid point and shows the screen colour, so each dot is a single
  // pixel.
  EXPECT_EQ(under->GetPixel(260 + 201, 63 + 200), Color(0xFF204060));
  // nGridPos 1 draws the dots after the components, so the dot at (40, 40) now shows over the red
  // label.
  g_GridSettings.nGridPos = 1;
  auto over = Paint(view);
  EXPECT_EQ(over->GetPixel(260 + 40, 63 + 40), Color(0xFF0000FF));
  // nGridPos 2 draws no grid at all.
  g_GridSettings.nGridPos = 2;
  auto none = Paint(view);
  EXPECT_EQ(none->GetPixel(260 + 200, 63 + 200), Color(0xFF204060));
}

TEST_F(CanvasViewTest, TwoScreensEachDrawAtTheirOwnZoom) {
  Add(UI_LABEL, 100, 100, 50, 50)->selected = 1;
  CVerraneDoc* second = Open(1001);
  auto* secondView = static_cast<CVerraneView*>(second->GetView());
  second->m_nZoom = 50;
  secondView->RecalcLayout();
  CUIComponent* c = CreateComponent(UI_LABEL, 100, 100, 480, 762);
  c->width = c->height = 50;
  c->selected = 1;
  second->m_pComponentList->Add(c, FALSE);
  // The first frame is painted while the second is the one "active".
  frame.active = second;
  // Each view paints its own selected component's tracker, even though the frame's active document
  // is the second one.
  auto first = Paint(view);
  auto half = Paint(secondView);
  EXPECT_EQ(first->GetPixel(260 + 100, 63 + 100), Color(0xFFFF0000));  // tracker at 100 %
  const EdgeRect& r = secondView->m_rcCanvas;
  // The component's design corner (100, 100) lands at 50 zoomed pixels in the 50 % view, and 100
  // zoomed pixels there shows no tracker.
  EXPECT_EQ(half->GetPixel(r.left + 50, r.top + 50), Color(0xFFFF0000));  // and at 50 %
  EXPECT_NE(half->GetPixel(r.left + 100, r.top + 100), Color(0xFFFF0000));
}

TEST_F(CanvasViewTest, ContextMenuItemLists) {
  CUIComponent* a = Add(UI_BUTTON, 10, 10, 50, 50);
  CUIComponent* b = Add(UI_LABEL, 100, 10, 50, 50);
  CUIComponent* c = Add(UI_IMAGE, 200, 10, 50, 50);
  a->selected = b->selected = c->selected = 1;
  a->positionLock = 1;
  pellora::ui::Menu three;
  ASSERT_TRUE(view->BuildContextMenu(20, 20, three));
  // With several components selected, the menu is the two common commands, a separator (id 0) and
  // a final popup. The popup is compared by its own id because that id is not fixed.
  EXPECT_EQ(Commands(three), (std::vector<UINT>{25010, 25009, 0, three.Items().back().id}));
  EXPECT_EQ(three.Items()[1].text, LoadLangString(7604));  // Position Unlock
  ASSERT_TRUE(three.Items().back().IsPopup());
  EXPECT_EQ(three.Items().back().text, LoadLangString(7354));
  EXPECT_EQ(Commands(*three.Items().back().popup),
            (std::vector<UINT>{32812, 32813, 0, 25013, 25014, 25015, 25016, 0, 25017, 25018, 25019}));

  b->selected = c->selected = 0;
  pellora::ui::Menu button;
  view->BuildContextMenu(20, 20, button);
  // The Button's "Set Action" popup follows Set Event.
  ASSERT_GT(button.Items().size(), 7u);
  EXPECT_TRUE(button.Items()[7].IsPopup());
  // The lone Button adds 32810 and 32811, then 25011, then its popup at index 7, each group closed
  // by a separator.
  EXPECT_EQ(Commands(button), (std::vector<UINT>{25010, 25009, 0, 32810, 32811, 0, 25011, button.Items()[7].id, 0,
                                                 button.Items().back().id}));
  EXPECT_EQ(Commands(*button.Items().back().popup), (std::vector<UINT>{32812, 32813}));

  // Each case adds a new component at the same spot (300, 300). Deselecting it at the end of the
  // loop leaves only the next case's component selected. The kind's own items sit between the
  // common head and the final popup; a TextBox adds none.
  a->selected = 0;
  struct Case {
    int kind;
    std::vector<UINT> kindItems;
  } cases[] = {
      {UI_POPUP, {32903, 0}},                // Popup Setting, no Set Event
      {UI_LIST, {32810, 0}},                 // Set Image only
      {UI_CHECKBOX, {32810, 0, 25011, 0}},   // Set Image only, then Set Event
      {UI_SELECTBOX, {32903, 0, 25011, 0}},
      {UI_TEXTBOX, {}},
  };
  for (const Case& k : cases) {
    CUIComponent* one = Add(k.kind, 300, 300, 60, 60);
    one->selected = 1;
    pellora::ui::Menu menu;
    view->BuildContextMenu(310, 310, menu);
    std::vector<UINT> expected{25010, 25009, 0};
    expected.insert(expected.end(), k.kindItems.begin(), k.kindItems.end());
    expected.push_back(menu.Items().back().id);
    EXPECT_EQ(Commands(menu), expected) << k.kind;
    if (k.kind == UI_POPUP) {
      // For a Popup the first kind item's text is language string 7416.
      EXPECT_EQ(menu.Items()[3].text, LoadLangString(7416));
    }
    one->selected = 0;
  }
}

TEST_F(CanvasViewTest, ALoneListCellGetsItsKindItems) {
  CUIComponent* list = Add(UI_LIST, 0, 0, 300, 300);
  CUIComponent* cell = CreateComponent(UI_BUTTON, 10, 10, 480, 762);
  cell->width = cell->height = 50;
  // The cell is both added to the list and given the list as its parent, and the list is marked as
  // having children.
  list->Add(cell, FALSE, doc->m_pComponentList);
  cell->parent = list;
  list->hasChildren = 1;
  cell->selected = 1;
  pellora::ui::Menu on, off;
  view->BuildContextMenu(20, 20, on);
  EXPECT_EQ(Commands(on), (std::vector<UINT>{25010, 25009, 0, 32810, 32811, 0, on.Items().back().id}));
  view->BuildContextMenu(200, 200, off);  // not on the cell
  EXPECT_EQ(Commands(off), (std::vector<UINT>{25010, 25009, 0, off.Items().back().id}));
  // Nothing selected: no menu.
  cell->selected = 0;
  pellora::ui::Menu none;
  EXPECT_FALSE(view->BuildContextMenu(20, 20, none));
}

TEST_F(CanvasViewTest, ContextMenuIsShownAtTheScreenPoint) {
  Add(UI_BUTTON, 10, 10, 50, 50)->selected = 1;
  // The right button's release builds the menu and shows it, which the window counts.
  view->OnRButtonUp(300, 100);
  EXPECT_GT(window.shown, 0u);
}

TEST_F(CanvasViewTest, CursorFollowsTheHandleUnderThePointer) {
  CUIComponent* c = Add(UI_LABEL, 100, 100, 100, 100);
  // With nothing selected OnSetCursor returns false and leaves the cursor to the window.
  EXPECT_FALSE(view->OnSetCursor(260 + 100, 63 + 100));  // nothing selected
  c->selected = 1;
  struct Case {
    int x, y;
    CanvasCursor cursor;
  } cases[] = {
      {100, 100, CanvasCursor::SizeNWSE}, {199, 199, CanvasCursor::SizeNWSE}, {100, 199, CanvasCursor::SizeNESW},
      {199, 100, CanvasCursor::SizeNESW}, {100, 150, CanvasCursor::SizeWE},   {199, 150, CanvasCursor::SizeWE},
      {150, 100, CanvasCursor::SizeNS},   {150, 199, CanvasCursor::SizeNS},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(view->OnSetCursor(260 + k.x, 63 + k.y));
    EXPECT_EQ(window.cursor, k.cursor) << k.x << "," << k.y;
  }
  const int before = window.cursors;
  // The label's middle is on no handle, so OnSetCursor returns false and sets no cursor: the count
  // stays unchanged.
  EXPECT_FALSE(view->OnSetCursor(260 + 150, 63 + 150));
  EXPECT_EQ(window.cursors, before);
  // A resize under way keeps its cursor choice: the last hit code.
  view->m_nMouseMode = 4;
  EXPECT_TRUE(view->OnSetCursor(0, 0));
}

TEST_F(CanvasViewTest, OnlyTheLeftControlZoomsAndNoModifierScrolls) {
  // The second argument is false here, so the wheel scrolls and asks the frame for no zoom.
  EXPECT_TRUE(view->OnMouseWheel(-120, false));  // plain wheel scrolls
  EXPECT_TRUE(frame.wheel.empty());
  // The second argument is true while ui.leftControl is false: there is no zoom step and the call
  // returns false.
  EXPECT_FALSE(view->OnMouseWheel(120, true));  // right Ctrl: neither
  EXPECT_TRUE(frame.wheel.empty());
  ui.leftControl = true;
  EXPECT_FALSE(view->OnMouseWheel(120, true));
  EXPECT_FALSE(view->OnMouseWheel(-120, true));
  // With the left Ctrl down, +120 sends 1 to the frame and -120 sends 0.
  EXPECT_EQ(frame.wheel, (std::vector<int>{1, 0}));
  EXPECT_GE(window.focuses, 4);
  // Middle button with the left Ctrl: back to 100 %.
  view->OnMButtonUp();
  EXPECT_EQ(frame.slider, 100);
  EXPECT_EQ(frame.zooms, 1);
  ui.leftControl = false;
  // Without the left Ctrl the middle button does not reset the zoom.
  view->OnMButtonUp();
  EXPECT_EQ(frame.zooms, 1);
}

TEST_F(CanvasViewTest, ActivationShowsTheDocumentsZoomOnce) {
  doc->m_nZoom = 70;
  frame.active = doc;
  // The first activation shows the document's zoom on the slider and in the text, then records the
  // document in m_pLastActiveDocument.
  view->OnActivateView(TRUE);
  EXPECT_EQ(frame.slider, 70);
  EXPECT_EQ(frame.text, L"70%");
  frame.slider = -1;
  // Activating again with the same recorded document skips the update, so the -1 marker survives.
  view->OnActivateView(TRUE);
  EXPECT_EQ(frame.slider, -1);
  EXPECT_EQ(view->m_pLastActiveDocument, doc);
}

// Sent to the back and shown again (a tab visited again), the view shows
// its zoom and its selection in the combo each time.
TEST_F(CanvasViewTest, EveryActivationAfterTheBackShowsTheZoomAndSelectionAgain) {
  doc->m_nZoom = 70;
  CUIComponent* button = Add(UI_BUTTON, 10, 10, 100, 40);
  button->selected = 1;
  frame.active = doc;
  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    frame.slider = -1;
    frame.text.clear();
    // Each deactivation clears m_pLastActiveDocument, so the next activation counts as new. It
    // sets the slider and text again and shows the selected Button's ID in the chooser.
    view->OnActivateView(TRUE);
    EXPECT_EQ(frame.slider, 70);
    EXPECT_EQ(frame.text, L"70%");
    ASSERT_FALSE(ui.chooser.shown.empty());
    EXPECT_EQ(ui.chooser.shown.back(), button->ID);
    view->OnActivateView(FALSE);
    EXPECT_EQ(view->m_pLastActiveDocument, nullptr);
  }
}

TEST_F(CanvasViewTest, RefreshIsPostedAndHandled) {
  // PostRefreshProperty only posts the message and does no work itself.
  view->PostRefreshProperty();
  ASSERT_EQ(window.posted, (std::vector<UINT>{WM_REFRESH_PROPERTY}));
  const int before = window.invalidates;
  // Handling the posted message invalidates the window exactly once.
  view->OnMessage(WM_REFRESH_PROPERTY);
  EXPECT_EQ(window.invalidates, before + 1);
}

}  // namespace
