// The frame and its panes follow what the user does with the real pointer
// and keys: the zoom slider's knob, the canvas's wheel step, the properties
// pane's combo and message pane, the viewer info's address.
#include <wx/button.h>
#include <wx/slider.h>

#include <algorithm>
#include <cmath>

#include <wx/gauge.h>
#include <wx/propgrid/propgrid.h>

#include "appbase/AppGlobals.h"
#include "appbase/CommandIds.h"
#include "appbase/ShellUtilities.h"
#include "canvas/view/PropertyRowNames.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "panes/core/ProjectSubTreeCtrl.h"
#include "panes/core/PropertyCtrl.h"
#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/ObjectComboList.h"
#include "panes/gui/WxObjectCombo.h"
#include "panes/gui/WxPropertyGrid.h"
#include "platform/gfx/Contrast.h"
#include "shell/gui/MainFrameRibbon.h"
#include "shell/gui/MainFrameStatusBar.h"
#include "tests/shell/screen_canvas_fixture.h"
#include "tests/support/GtkComplaints.h"

// Last: the X headers' macros would clash with the names above.
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/extensions/XTest.h>

namespace {

class FrameFollowsUserGuiTest : public ActiveScreenGuiTest {};

// One notch of the real wheel over the pointer's window (button 4 away from
// the user, 5 toward).
void RealWheel(bool away) {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  const unsigned button = away ? 4 : 5;
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XFlush(display);
  Pump(300);
}

GtkRange* RangeOf(wxSlider* slider) {
  GtkWidget* widget = slider ? GTK_WIDGET(slider->GetHandle()) : nullptr;
  return widget && GTK_IS_RANGE(widget) ? GTK_RANGE(widget) : nullptr;
}

// Where GTK draws the knob, in slider units (0 to 200): a knob drawn
// somewhere else than its value is what a drag starts from.
double DrawnKnobValue(wxSlider* slider, const std::string& png) {
  GtkRange* range = RangeOf(slider);
  if (!range) return -1;
  int start = 0, end = 0;
  gtk_range_get_slider_range(range, &start, &end);
  GdkRectangle trough;
  gtk_range_get_range_rect(range, &trough);
  const int travel = trough.width - (end - start);
  EXPECT_TRUE(ScreenPixels(slider).image.SaveFile(png, wxBITMAP_TYPE_PNG));
  if (travel <= 0) return -1;
  return slider->GetMin() + (start - trough.x) * (slider->GetMax() - slider->GetMin()) / static_cast<double>(travel);
}

// The slider has at least the height GTK needs to draw it.
bool HasItsHeight(wxSlider* slider) {
  GtkWidget* widget = GTK_WIDGET(slider->GetHandle());
  int minimum = 0, natural = 0;
  gtk_widget_get_preferred_height(widget, &minimum, &natural);
  EXPECT_GE(gtk_widget_get_allocated_height(widget), minimum);
  return gtk_widget_get_allocated_height(widget) >= minimum;
}

TEST_F(FrameFollowsUserGuiTest, EveryZoomMovesTheSlidersKnob) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  auto* bar = static_cast<MainFrameStatusBar*>(frame->GetStatusBar());
  wxSlider* slider = bar->GetSlider();
  ASSERT_NE(RangeOf(slider), nullptr);
  const std::string dir = std::string(PELLORA_BUILD_DIR) + "/";
  EXPECT_TRUE(HasItsHeight(slider));
  EXPECT_NEAR(DrawnKnobValue(slider, dir + "zoom_knob_100.png"), 100, 4);

  wxUIActionSimulator sim;
  // The left Ctrl and a notch of the wheel away from the user.
  sim.MouseMove(window->wxWindow::ClientToScreen(wxPoint(5, 5)));
  sim.MouseClick();
  Pump(200);
  sim.KeyDown(WXK_CONTROL);
  Pump(100);
  RealWheel(true);
  sim.KeyUp(WXK_CONTROL);
  Pump(200);
  EXPECT_EQ(doc->m_nZoom, 110);
  EXPECT_EQ(slider->GetValue(), 110);
  EXPECT_EQ(bar->GetStatusText(2), "110%");
  EXPECT_NEAR(DrawnKnobValue(slider, dir + "zoom_knob_110.png"), 110, 4);

  // The + button.
  wxButton* plus = bar->GetZoomInButton();
  sim.MouseMove(plus->GetScreenPosition() + wxPoint(plus->GetSize().x / 2, plus->GetSize().y / 2));
  sim.MouseClick();
  Pump(300);
  EXPECT_EQ(doc->m_nZoom, 120);
  EXPECT_EQ(bar->GetStatusText(2), "120%");
  EXPECT_NEAR(DrawnKnobValue(slider, dir + "zoom_knob_120.png"), 120, 4);

  // F12 fits the screen into the window.
  sim.MouseMove(window->wxWindow::ClientToScreen(wxPoint(5, 5)));
  sim.MouseClick();
  Pump(200);
  sim.Char(WXK_F12);
  Pump(300);
  EXPECT_NE(doc->m_nZoom, 120);
  EXPECT_EQ(slider->GetValue(), doc->m_nZoom);
  EXPECT_EQ(bar->GetStatusText(2), wxString::Format("%d%%", doc->m_nZoom));
  EXPECT_NEAR(DrawnKnobValue(slider, dir + "zoom_knob_fit.png"), doc->m_nZoom, 4);

  // A drag starts from where the knob is drawn: pressed on the knob and
  // let go where it is, the zoom stays.
  const int before = doc->m_nZoom;
  int start = 0, end = 0;
  gtk_range_get_slider_range(RangeOf(slider), &start, &end);
  GtkAllocation allocation;
  gtk_widget_get_allocation(GTK_WIDGET(slider->GetHandle()), &allocation);
  const wxPoint knob = slider->GetScreenPosition() + wxPoint((start + end) / 2, allocation.height / 2);
  sim.MouseMove(knob);
  Pump(100);
  sim.MouseDown();
  Pump(100);
  sim.MouseMove(knob + wxPoint(1, 0));
  Pump(100);
  sim.MouseMove(knob);
  Pump(100);
  sim.MouseUp();
  Pump(300);
  EXPECT_NEAR(slider->GetValue(), before, 3);
  EXPECT_EQ(doc->m_nZoom, slider->GetValue());
}

// Where the X server shows the knob's middle, in slider pixels: a row a
// little above the trough line crosses the knob alone (-1: not seen).
double ShownKnobMiddle(wxSlider* slider, const std::string& png) {
  const ScreenPixels pixels(wxRect(slider->GetScreenPosition(), slider->GetSize()));
  EXPECT_TRUE(pixels.image.SaveFile(png, wxBITMAP_TYPE_PNG));
  const int y = pixels.image.GetHeight() / 2 - 5;
  const unsigned background = pixels.At(0, y);
  int first = -1, last = -1;
  for (int x = 0; x < pixels.image.GetWidth(); ++x) {
    if (pixels.At(x, y) == background) continue;
    if (first < 0) first = x;
    last = x;
  }
  return first < 0 ? -1 : (first + last) / 2.0;
}

// The knob stands where the label's zoom is, at each stop the zoom buttons
// reach, not where the zoom was before.
TEST_F(FrameFollowsUserGuiTest, TheKnobStandsAtTheZoomTheLabelShows) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  auto* bar = static_cast<MainFrameStatusBar*>(frame->GetStatusBar());
  wxSlider* slider = bar->GetSlider();
  GtkRange* range = RangeOf(slider);
  ASSERT_NE(range, nullptr);
  wxUIActionSimulator sim;
  auto press = [&](wxButton* button) {
    sim.MouseMove(button->GetScreenPosition() + button->GetSize() / 2);
    Pump(50);
    sim.MouseClick();
    Pump(150);
  };
  struct Stop {
    int zoom;
    wxButton* button;  // pressed from the stop before
  } stops[] = {{50, bar->GetZoomOutButton()},
               {100, bar->GetZoomInButton()},
               {150, bar->GetZoomInButton()},
               {200, bar->GetZoomInButton()}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.zoom);
    while (doc->m_nZoom != stop.zoom) {
      const int before = doc->m_nZoom;
      press(stop.button);
      ASSERT_NE(doc->m_nZoom, before);
    }
    Pump(300);
    EXPECT_EQ(bar->GetStatusText(2), wxString::Format("%d%%", stop.zoom));
    // Where GTK has laid the knob out for the value.
    int start = 0, end = 0;
    gtk_range_get_slider_range(range, &start, &end);
    EXPECT_NEAR(DrawnKnobValue(slider, std::string(PELLORA_BUILD_DIR) + "/zoom_knob_laid_out.png"), stop.zoom, 4);
    const double wanted = (start + end) / 2.0;
    const double shown = ShownKnobMiddle(
        slider, std::string(PELLORA_BUILD_DIR) + "/zoom_knob_shown_" + std::to_string(stop.zoom) + ".png");
    EXPECT_NEAR(shown, wanted, 2);
  }
}

// Opening and closing the in-place editor again and again, then zooming up
// to the top and scrolling, leave nothing of GTK's complaints.
TEST_F(FrameFollowsUserGuiTest, TheClosedEditorLeavesNoComplaintAfterZoomsAndScrolls) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  auto* bar = static_cast<MainFrameStatusBar*>(frame->GetStatusBar());
  GtkComplaints complaints;
  wxUIActionSimulator sim;
  // The Button chosen with a click, F2 opens its editor, Esc closes it; five
  // times, as each opening after the first moves it back into the canvas.
  for (int opening = 0; opening < 5; ++opening) {
    SCOPED_TRACE(opening);
    sim.MouseMove(window->wxWindow::ClientToScreen(wxPoint(view->m_rcCanvas.left + 60, view->m_rcCanvas.top + 140)));
    Pump(100);
    sim.MouseClick();
    Pump(300);
    ASSERT_EQ(doc->m_pComponentList->GetAt(0)->selected, 1);
    sim.Char(WXK_F2);
    Pump(300);
    ASSERT_TRUE(view->IsTextEditing());
    sim.Char(WXK_ESCAPE);
    Pump(300);
    ASSERT_FALSE(view->IsTextEditing());
  }
  // Ten steps of the + button: up to 200 %, the last five above 150 %.
  wxButton* plus = bar->GetZoomInButton();
  for (int i = 0; i < 10; ++i) {
    sim.MouseMove(plus->GetScreenPosition() + plus->GetSize() / 2);
    Pump(50);
    sim.MouseClick();
    Pump(200);
  }
  EXPECT_EQ(doc->m_nZoom, 200);
  // Three notches of the real wheel over the canvas.
  sim.MouseMove(window->wxWindow::ClientToScreen(wxPoint(40, 40)));
  Pump(100);
  const int top = window->GetViewStart().y;
  for (int i = 0; i < 3; ++i) RealWheel(false);
  EXPECT_GT(window->GetViewStart().y, top);
  EXPECT_TRUE(ScreenPixels(frame).image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/editor_closed_zoomed.png",
                                                 wxBITMAP_TYPE_PNG));
  for (const std::string& line : complaints.Lines()) ADD_FAILURE() << line;
}

// A notch of the wheel on a screen taller than its window moves the view
// by GTK's step for that window, at any zoom.
TEST_F(FrameFollowsUserGuiTest, AWheelNotchMovesATallScreenByTheStep) {
  CVerraneDoc* doc = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(doc, nullptr);
  VerraneCanvasWindow* window = WindowOf(doc);
  for (int zoom : {200, 150}) {
    frame->Core().GetStatusBar().SetSliderPos(zoom);
    frame->Core().OnZoom();
    Pump(300);
    const int page = window->wxWindow::GetClientSize().GetHeight();
    ASSERT_GT(window->GetVirtualSize().GetHeight(), page + 300) << zoom;
    const int step = static_cast<int>(std::pow(page, 2.0 / 3.0));
    window->Scroll(0, 0);
    Pump(100);
    wxUIActionSimulator sim;
    sim.MouseMove(window->wxWindow::ClientToScreen(wxPoint(20, 20)));
    Pump(100);
    RealWheel(false);
    EXPECT_EQ(window->GetViewStart().y, step) << zoom;
    RealWheel(false);
    EXPECT_EQ(window->GetViewStart().y, 2 * step) << zoom;
    RealWheel(true);
    EXPECT_EQ(window->GetViewStart().y, step) << zoom;
    EXPECT_EQ(doc->m_nZoom, zoom);
    // Page Down, a key the canvas leaves free, moves by about a page.
    sim.MouseClick();
    Pump(200);
    sim.Char(WXK_PAGEDOWN);
    Pump(300);
    // (Or to the end, a few pixels short of a page from it.)
    const int end = window->GetVirtualSize().GetHeight() - page - 10;
    EXPECT_GE(window->GetViewStart().y, std::min(step + page * 3 / 4, end)) << zoom;
  }
}

std::vector<std::wstring> Sorted(std::vector<std::wstring> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::wstring> IdsOf(const CUIComponentList& list) {
  std::vector<std::wstring> ids;
  for (const CUIComponent* component : list.components) ids.push_back(component->ID);
  return Sorted(ids);
}

// The properties pane's combo lists the screen's IDs and names the
// selected component after every change the user makes.
TEST_F(FrameFollowsUserGuiTest, TheObjectComboFollowsClicksBandsDeletesRenamesAndUndo) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  CUIComponentList& list = *doc->m_pComponentList;
  auto* combo = static_cast<CObjectComboBox*>(ui.GetObjectChooser());
  ASSERT_NE(combo, nullptr);
  auto* shown = static_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES))->GetComboWindow();
  ASSERT_NE(shown, nullptr);
  // What the combo shows, its entry text: GTK keeps an old text when nothing is chosen.
  auto comboText = [&] { return shown->GetValue().ToStdWstring(); };
  auto comboIds = [&] { return Sorted(combo->GetItems()); };
  const std::wstring buttonId = list.GetAt(0)->ID, labelId = list.GetAt(1)->ID;
  const EdgeRect& r = view->m_rcCanvas;
  auto at = [&](int x, int y) { return window->wxWindow::ClientToScreen(wxPoint(r.left + x, r.top + y)); };
  wxUIActionSimulator sim;
  auto click = [&](wxPoint point) {
    sim.MouseMove(point);
    Pump(100);
    sim.MouseClick();
    Pump(300);
  };

  click(at(140, 150));  // the Button
  EXPECT_EQ(comboText(), buttonId);
  click(at(20, 280));  // the empty screen: nothing is selected, nothing named
  EXPECT_EQ(comboText(), L"");
  // A band around the Label alone.
  sim.MouseMove(at(20, 280));
  Pump(100);
  sim.MouseDown();
  for (int step = 1; step <= 5; ++step) {
    sim.MouseMove(at(20 + 50 * step, 280 + 24 * step));
    Pump(60);
  }
  sim.MouseUp();
  Pump(300);
  ASSERT_TRUE(list.GetAt(1)->selected);
  ASSERT_FALSE(list.GetAt(0)->selected);
  EXPECT_EQ(comboText(), labelId);

  // Delete takes the Label out of the combo.
  sim.Char(WXK_DELETE);
  Pump(300);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(comboIds(), IdsOf(list));
  EXPECT_EQ(comboText(), L"");

  // A new ID in the grid is the combo's new entry, and its text.
  click(at(140, 150));
  CPropertyCtrl& grid = static_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES))->GetPropertyCtrl();
  CPropertyData* idRow = grid.FindPropertyByName(PropertyRowName(property_rows::kId));
  ASSERT_NE(idRow, nullptr);
  wxPGProperty* property = WxPropertyGrid::PropertyOf(*idRow);
  ASSERT_NE(property, nullptr);
  auto* gridWindow = static_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES))->GetGridWindow();
  EXPECT_TRUE(gridWindow->GetGrid()->ChangePropertyValue(property, wxVariant(wxS("BtnGo"))));
  Pump(300);
  ASSERT_EQ(list.GetAt(0)->ID, L"BtnGo");
  EXPECT_EQ(comboIds(), IdsOf(list));
  EXPECT_EQ(comboText(), L"BtnGo");

  // A paste adds its copy; undoing it takes the copy out again.
  auto send = [&](int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
    Pump(300);
  };
  sim.KeyDown(WXK_CONTROL);  // the left one
  Pump(100);
  sim.Char('c');
  sim.Char('v');
  sim.KeyUp(WXK_CONTROL);
  Pump(300);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(comboIds(), IdsOf(list));
  EXPECT_EQ(comboText(), list.GetFirstSelected()->ID);
  send(57643);  // undo
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(comboIds(), IdsOf(list));
  const CUIComponent* selected = list.GetFirstSelected();
  EXPECT_EQ(comboText(), selected ? selected->ID : L"");
  EXPECT_TRUE(ScreenPixels(frame->GetPane(pellora::shell::PANE_PROPERTIES))
                  .image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/object_combo_after_undo.png", wxBITMAP_TYPE_PNG));
}

// The combo's open list; null while the list is closed.
ObjectComboList* OpenListOf(WxObjectCombo* combo) { return combo->IsPopupShown() ? combo->GetList() : nullptr; }
// The row of the open list under the screen point; -1 for none.
int RowAt(ObjectComboList* list, wxPoint point) { return list->VirtualHitTest(list->ScreenToClient(point).y); }

// A big screen's IDs in the real combo: its arrow opens the list of every
// ID in order, the pointer chooses a row, a key steps through the closed
// combo, and keys open the list, move in it and choose. Each choice is
// the canvas's only selection, named by the combo and by the grid's ID row.
TEST_F(FrameFollowsUserGuiTest, TheComboOfABigScreenChoosesWithThePointerAndTheKeys) {
  CVerraneDoc* doc = nullptr;
  VerraneCanvasWindow* window = OpenMainWithLeftKeys(&doc);
  ASSERT_NE(window, nullptr);
  CUIComponentList& list = *doc->m_pComponentList;
  for (int i = 0; i < 2998; ++i)
    list.Add(CreateComponent(UI_BUTTON, 300 + i % 40, 500 + i / 40, 480, 762), FALSE);
  ASSERT_EQ(list.GetCount(), 3000);
  auto* pane = static_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES));
  CObjectComboBox& combo = pane->GetObjectCombo();
  WxObjectCombo* shown = pane->GetComboWindow();
  const std::wstring idRow = PropertyRowName(property_rows::kId);
  auto chosen = [&](const std::wstring& id) {
    std::vector<std::wstring> selected;
    for (const CUIComponent* component : list.components)
      if (component->selected) selected.push_back(component->ID);
    EXPECT_EQ(selected, std::vector<std::wstring>{id});
    EXPECT_EQ(shown->GetValue().ToStdWstring(), id);
    EXPECT_EQ(pane->GetPropertyCtrl().GetPropertyValueText(idRow), id);
  };
  wxUIActionSimulator sim;
  // The first Button, clicked on the canvas: the combo names it.
  const EdgeRect& r = static_cast<CVerraneView*>(doc->GetView())->m_rcCanvas;
  sim.MouseMove(window->wxWindow::ClientToScreen(wxPoint(r.left + 140, r.top + 150)));
  Pump(100);
  sim.MouseClick();
  Pump(300);
  chosen(list.GetAt(0)->ID);
  // The focus lists the IDs again.
  shown->SetFocus();
  Pump(200);
  ASSERT_EQ(combo.GetCount(), 3000);

  const wxRect arrow = shown->GetScreenRect();
  sim.MouseMove(arrow.GetRight() - 10, arrow.y + arrow.height / 2);
  Pump(100);
  sim.MouseClick();
  Pump(500);
  ObjectComboList* open = OpenListOf(shown);
  ASSERT_NE(open, nullptr) << "the arrow opens the list";
  EXPECT_EQ(open->GetItemCount(), 3000u);
  for (int i = 0; i < 3000; ++i) ASSERT_EQ(shown->GetString(static_cast<unsigned>(i)), wxString(combo.GetLBText(i)));
  const wxRect where = open->GetScreenRect();
  EXPECT_TRUE(ScreenPixels(where.Union(arrow).Intersect(wxRect(0, 0, 1600, 1200)))
                  .image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/object_combo_open_list.png", wxBITMAP_TYPE_PNG));
  const wxPoint pick(where.x + 30, where.y + where.height / 2);
  const int row = RowAt(open, pick);
  ASSERT_GE(row, 0);
  sim.MouseMove(pick);
  Pump(100);
  sim.MouseClick();
  Pump(300);
  EXPECT_EQ(OpenListOf(shown), nullptr) << "the choice closes the list";
  EXPECT_EQ(combo.GetCurSel(), row);
  chosen(combo.GetLBText(row));

  // The closed combo: the next ID.
  sim.Char(WXK_DOWN);
  Pump(300);
  chosen(combo.GetLBText(row + 1));

  sim.Char(WXK_DOWN, wxMOD_ALT);
  Pump(500);
  ASSERT_NE(OpenListOf(shown), nullptr) << "Alt+Down opens the list";
  sim.Char(WXK_DOWN);
  sim.Char(WXK_DOWN);
  Pump(100);
  sim.Char(WXK_RETURN);
  Pump(300);
  EXPECT_EQ(OpenListOf(shown), nullptr);
  chosen(combo.GetLBText(row + 3));
}

// Selecting a row of the grid leaves "Pellora" in the message pane; the
// row's description goes to the grid's own box.
TEST_F(FrameFollowsUserGuiTest, TheMessagePaneKeepsPelloraWhenARowIsSelected) {
  CVerraneDoc* doc = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(doc, nullptr);
  auto* bar = static_cast<MainFrameStatusBar*>(frame->GetStatusBar());
  EXPECT_EQ(bar->GetStatusText(0), "Pellora");
  // A click on the screen's empty part shows the screen's rows.
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  wxUIActionSimulator sim;
  sim.MouseMove(WindowOf(doc)->wxWindow::ClientToScreen(wxPoint(view->m_rcCanvas.left + 300, view->m_rcCanvas.top + 600)));
  Pump(100);
  sim.MouseClick();
  Pump(300);
  auto* gridWindow = static_cast<CPropertiesWnd*>(frame->GetPane(pellora::shell::PANE_PROPERTIES))->GetGridWindow();
  wxPropertyGrid* grid = gridWindow->GetGrid();
  wxPGProperty* row = nullptr;
  for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd(); ++it)
    if (!(*it)->IsCategory() && !(*it)->GetHelpString().empty()) {
      row = *it;
      break;
    }
  ASSERT_NE(row, nullptr) << "a row with a description";
  const wxRect rect = grid->GetPropertyRect(row, row);
  sim.MouseMove(grid->ClientToScreen(wxPoint(rect.x + 20, rect.y + rect.height / 2)));
  Pump(100);
  sim.MouseClick();
  Pump(300);
  ASSERT_EQ(grid->GetSelection(), row);
  EXPECT_EQ(bar->GetStatusText(0), "Pellora");
  EXPECT_EQ(bar->GetGauge()->GetValue(), 0);
}

// Viewer Info names the account and the screen of the page shown now:
// its app and its version, nothing without a screen.
TEST_F(FrameFollowsUserGuiTest, ViewerInfoAsksForTheShownScreensAppAndVersion) {
  std::vector<std::wstring> asked;
  frame->Core().m_dialogs.viewerInfo = [&](const std::wstring& id, const std::wstring& code,
                                           const std::wstring& ver) {
    asked.push_back(ViewerPageAddress(g_strWebHost, g_nWebPort, id, code, ver));
  };
  const std::wstring account = AnsiToWide(db->m_loginInfo.id);
  auto viewerInfo = [&] {
    wxCommandEvent command(wxEVT_MENU, 20017);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
    Pump(100);
  };
  viewerInfo();
  CVerraneDoc* first = OpenScreen(StoreScreen("Main"), L"Main");
  ASSERT_NE(first, nullptr);
  viewerInfo();
  // A second screen of another version: the address follows the page.
  ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.2", "0.2 Version", 0), 1) << db->m_nLastError;
  version = db->m_versions.back().versionSeq;
  auto* second = static_cast<CVerraneDoc*>(GetFirstDocTemplate()->OpenDocumentFile());
  ASSERT_NE(second, nullptr);
  second->SetScreenInfo(0, version, app, 0, 0, L"0.2", L"Other");
  Pump(200);
  viewerInfo();
  frame->GetScreenArea()->SetSelection(0);
  Pump(200);
  viewerInfo();
  const std::wstring code = std::to_wstring(app);
  EXPECT_EQ(asked, (std::vector<std::wstring>{ViewerPageAddress(g_strWebHost, g_nWebPort, account, L"", L""),
                                              ViewerPageAddress(g_strWebHost, g_nWebPort, account, code, L"0.1"),
                                              ViewerPageAddress(g_strWebHost, g_nWebPort, account, code, L"0.2"),
                                              ViewerPageAddress(g_strWebHost, g_nWebPort, account, code, L"0.1")}));
  EXPECT_NE(asked[1].find(L"code=" + code + L"&ver=0.1"), std::wstring::npos) << asked[1];
}

// Every look's ribbon labels stand out from what they are drawn on, and the
// Black look's picture shows it.
TEST_F(FrameFollowsUserGuiTest, RibbonLabelsAreReadableOnEveryLook) {
  MainFrameRibbon* ribbon = frame->GetRibbon();
  ASSERT_NE(ribbon, nullptr);
  for (int look = ID_VIEW_APPLOOK_FIRST; look <= ID_VIEW_APPLOOK_LAST; ++look) {
    frame->Core().OnApplicationLook(look);
    Pump(50);
    EXPECT_GE(ribbon->LeastLabelContrast(), pellora::gfx::kReadableContrast) << look;
    if (look == 216)
      EXPECT_TRUE(ScreenPixels(ribbon).image.SaveFile(std::string(PELLORA_BUILD_DIR) + "/ribbon_black.png",
                                                      wxBITMAP_TYPE_PNG));
  }
  frame->Core().OnApplicationLook(pellora::shell::kDefaultAppLook);
}

}  // namespace
