// The real palette pane under a display: its 43 icons in order, the
// tooltip of the item under the mouse, and a Button dragged out of it with
// the mouse onto the active screen, slowly or in a quick flick.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <memory>

#include "appbase/LangString.h"
#include "components/UIComponentList.h"
#include "panes/core/PaletteItems.h"
#include "panes/gui/ComponentWndWx.h"
#include "server/DBManager.h"
#include "tests/support/OpenScreenCanvas.h"
#include "tests/support/WidgetPicture.h"
#include "tests/support/WxTestApp.h"

namespace {

class PaletteGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_panes_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    previous = g_pDBManager;
    g_pDBManager = &db;
    openscreen::AddPhoneResolution(db);
    screen = std::make_unique<openscreen::OpenScreen>(ui);
    frame = new wxFrame(nullptr, wxID_ANY, wxS("Palette"), wxPoint(0, 0), wxSize(360, 600));
    pane = new CComponentWndWx(frame);
    frame->Show();
    frame->Raise();
    PumpWxEvents(300);
  }
  void TearDown() override {
    frame->Destroy();
    PumpWxEvents(50);
    screen.reset();
    g_pDBManager = previous;
  }
  wxPoint ItemCentre(long item) {
    wxRect rect;
    EXPECT_TRUE(pane->GetListWindow()->GetItemRect(item, rect, wxLIST_RECT_ICON));
    return pane->GetListWindow()->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
  }

  CDBManager db;
  CDBManager* previous = nullptr;
  openscreen::CanvasUi ui;
  std::unique_ptr<openscreen::OpenScreen> screen;
  wxFrame* frame = nullptr;
  CComponentWndWx* pane = nullptr;
  wxUIActionSimulator sim;
};

TEST_F(PaletteGuiTest, TheWheelScrollsTheColumnsSideways) {
  wxListCtrl* list = pane->GetListWindow();
  ASSERT_FALSE(list->HasScrollbar(wxVERTICAL)) << "the kinds stand in columns";
  wxRect before;
  ASSERT_TRUE(list->GetItemRect(0, before));
  // A notch away from the user, over the icons, as the pointer sends it.
  sim.MouseMove(ItemCentre(0));
  PumpWxEvents(50);
  wxWindow* icons = wxFindWindowAtPoint(ItemCentre(0));
  ASSERT_NE(icons, nullptr);
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  wheel.m_linesPerAction = 3;
  wheel.SetEventObject(icons);
  icons->GetEventHandler()->ProcessEvent(wheel);
  PumpWxEvents(100);
  wxRect after;
  ASSERT_TRUE(list->GetItemRect(0, after));
  EXPECT_LT(after.x, before.x) << "the first column moved out to the left";
  wheel.m_wheelRotation = 120;
  icons->GetEventHandler()->ProcessEvent(wheel);
  PumpWxEvents(100);
  ASSERT_TRUE(list->GetItemRect(0, after));
  EXPECT_EQ(after.x, before.x) << "and back";
}

TEST_F(PaletteGuiTest, ShowsTheFortyThreeKindsTellsThemAndDropsOneOnTheScreen) {
  wxListCtrl* list = pane->GetListWindow();
  ASSERT_EQ(list->GetItemCount(), kPaletteItemCount);
  ASSERT_NE(list->GetImageList(wxIMAGE_LIST_NORMAL), nullptr);
  EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_NORMAL)->GetImageCount(), kPaletteItemCount);
  EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_NORMAL)->GetSize(), wxSize(60, 60));
  for (int i = 0; i < kPaletteItemCount; ++i) {
    const PaletteItem& item = PaletteItems()[static_cast<size_t>(i)];
    wxListItem info;
    info.SetId(i);
    info.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE | wxLIST_MASK_DATA);
    ASSERT_TRUE(list->GetItem(info));
    EXPECT_EQ(info.GetText(), wxString(item.text));
    EXPECT_EQ(info.GetImage(), item.image);
    EXPECT_EQ(static_cast<int>(info.GetData()), item.type);
  }
  // Icons stand in item order (the list arranges them down its columns).
  wxRect first, second;
  list->GetItemRect(0, first);
  list->GetItemRect(1, second);
  EXPECT_TRUE(second.y > first.y || second.x > first.x);
  SaveWidgetPicture(pane, std::string(PELLORA_BUILD_DIR) + "/palette_pane.png");

  // Resting on the Button icon shows its tooltip.
  sim.MouseMove(ItemCentre(0));
  PumpWxEvents(150);
  sim.MouseMove(ItemCentre(0) + wxSize(2, 2));
  PumpWxEvents(150);
  EXPECT_EQ(list->GetToolTipText(), wxString(LoadLangString(7285)));

  // Pressed on the icon and let go over the screen at design (20, 30):
  // screen = client + 1000, the screen's corner at client (260, 63).
  const wxPoint start = ItemCentre(0);
  sim.MouseMove(start);
  PumpWxEvents(100);
  sim.MouseDown();
  PumpWxEvents(100);
  for (int step = 1; step <= 10; ++step) {
    sim.MouseMove(start + wxSize(step * 6, step * 6));
    PumpWxEvents(30);
  }
  EXPECT_TRUE(pane->IsDragging());
  const wxPoint drop(1260 + 20, 1063 + 30);
  for (int step = 1; step <= 5; ++step) {
    sim.MouseMove(start + (drop - start) * step / 5);
    PumpWxEvents(30);
  }
  sim.MouseUp();
  PumpWxEvents(200);
  EXPECT_FALSE(pane->IsDragging());
  ASSERT_EQ(screen->list().GetCount(), 1);
  const CUIComponent* button = screen->list().GetAt(0);
  EXPECT_EQ(button->ID, L"Button1");
  EXPECT_EQ(button->x, 20);
  EXPECT_EQ(button->y, 30);
  EXPECT_EQ(button->selected, 1);
}

// A quick flick: the pointer is off the icon by its second move, long before
// the list would tell a drag, and the kind still lands where it is let go.
TEST_F(PaletteGuiTest, AQuickDragOffTheIconStillDropsTheKind) {
  const wxPoint start = ItemCentre(1);
  sim.MouseMove(start);
  PumpWxEvents(100);
  sim.MouseDown();
  PumpWxEvents(100);
  const wxPoint drop(1260 + 40, 1063 + 50);
  for (int step = 1; step <= 3; ++step) {
    sim.MouseMove(start + (drop - start) * step / 3);
    PumpWxEvents(30);
  }
  EXPECT_TRUE(pane->IsDragging());
  sim.MouseUp();
  PumpWxEvents(200);
  EXPECT_FALSE(pane->IsDragging());
  ASSERT_EQ(screen->list().GetCount(), 1);
  const CUIComponent* dropped = screen->list().GetAt(0);
  EXPECT_EQ(dropped->type, PaletteItems()[1].type);
  EXPECT_EQ(dropped->x, 40);
  EXPECT_EQ(dropped->y, 50);

  // A press that leaves the icons by less than the threshold is a click:
  // nothing is dragged and nothing more lands.
  sim.MouseMove(ItemCentre(0));
  PumpWxEvents(100);
  sim.MouseDown();
  PumpWxEvents(50);
  sim.MouseMove(ItemCentre(0) + wxSize(1, 1));
  PumpWxEvents(50);
  EXPECT_FALSE(pane->IsDragging());
  sim.MouseUp();
  PumpWxEvents(100);
  EXPECT_EQ(screen->list().GetCount(), 1);
}

}  // namespace
