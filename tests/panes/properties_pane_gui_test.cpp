// The real properties pane under a display: its first content until the
// first fill, values typed into the grid as a user types them, the spin
// arrows, the alphabetical toggle of the toolbar and the object combo; a
// canvas as the grid's owner.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <functional>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/combo.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appbase/DocTemplate.h"
#include "appbase/DynamicValueEditors.h"
#include "appbase/LangString.h"
#include "canvas/view/PropertyRowNames.h"
#include "canvas/view/VerraneView.h"
#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "document/VerraneDoc.h"
#include "panes/gui/PropertiesToolBar.h"
#include "panes/gui/ObjectComboList.h"
#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/WxObjectCombo.h"
#include "panes/gui/WxPropertyGrid.h"
#include "server/DBManager.h"
#include "tests/support/CanvasOnPane.h"
#include "tests/support/PaneRowTyping.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/WidgetPicture.h"
#include "tests/support/WindowManagerSession.h"
#include "tests/support/WxTestApp.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"

namespace {

// Stands in for the window the grid reports to. It records the name of each changed row and
// answers 1 to every message.
struct Owner : pellora::ui::PropertyGridOwner {
  std::intptr_t SendMessage(UINT message, std::uintptr_t, std::intptr_t) override {
    // grid must be set before any change is reported, because the changed row's name is read from
    // it.
    if (message == pellora::ui::WM_PROPERTY_DATA_CHANGED) changed.push_back(grid->GetChangedPropertyName());
    return 1;
  }
  CPropertyCtrl* grid = nullptr;
  std::vector<std::wstring> changed;
};

// A minimal canvas for the object combo. Its refresh count is how the tests see that a choice
// reached the canvas.
struct Canvas : ObjectComboCanvas {
  CUIComponentList* GetComponentList() override { return &list; }
  void InitProperty() override {}
  void RefreshProperties() override { ++refreshes; }
  void Invalidate() override {}
  // Holds raw pointers to components the tests create. The big-screen test deletes the ones it
  // removes itself.
  CUIComponentList list;
  int refreshes = 0;
};

class PropertiesPaneGuiTest : public ::testing::Test {
 protected:
  // The wx application starts once for the whole suite and is cleaned up after its last test.
  static void SetUpTestSuite() { StartWxTestApp("test_panes_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, wxS("Properties"), wxPoint(0, 0), wxSize(360, 720));
    pane = new CPropertiesWnd(frame);
    owner.grid = &pane->GetPropertyCtrl();
    frame->Show();
    frame->Raise();
    // Pumped long enough for the frame to be mapped and raised before any simulated input reaches
    // it.
    Pump(200);
  }
  void TearDown() override {
    // Destroy is deferred by wx, so events are pumped to let it finish before the next test builds
    // a frame.
    frame->Destroy();
    Pump(50);
  }

  static void Pump(int milliseconds) { PumpWxEvents(milliseconds); }
  wxPropertyGrid* Grid() const { return pane->GetGridWindow()->GetGrid(); }
  // The labels the grid shows now, top to bottom.
  std::vector<wxString> VisibleLabels() const {
    std::vector<wxString> labels;
    // Iterates visible properties only, so rows inside a collapsed group are left out.
    for (auto it = Grid()->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) labels.push_back((*it)->GetLabel());
    return labels;
  }
  void Fill() {
    CPropertyCtrl& grid = pane->GetPropertyCtrl();
    // InitProperty is called first, so each fill replaces whatever the grid showed before.
    grid.InitProperty();
    grid.AddGroup(L"Position");
    // The spin test expects the up arrow to move toward the first limit and the down arrow toward
    // the second. X therefore runs up to 480, while Y's up arrow lowers it toward 0.
    grid.AddPropertyDataForSpinNumber(L"X", 10, L"left edge", 480, 0);
    grid.AddPropertyDataForSpinNumber(L"Y", 20, L"top edge", 0, 800);
    grid.AddPropertyDataForNumber(L"Font Size", 16, L"", TRUE);
    // These options belong to the row added last, Font Size, which the first-content test expects
    // to offer two choices.
    grid.AddOption(L"12");
    grid.AddOption(L"16");
    grid.AddGroup(L"Look");
    grid.AddPropertyDataForString(L"ID", L"Button1", L"", TRUE);
    grid.AddPropertyDataForColor(L"Background", RGB(0xC0, 0x20, 0x10), L"", TRUE);
    // Rows with FALSE are the ones later tests expect to be disabled (Alpha) or not typable
    // (Border).
    grid.AddPropertyDataForColor(L"Border", RGB(0, 0, 0), L"", FALSE);
    // 6 selects the editor that SetDynamicValueEditor registers under that number, and 5 is the
    // value passed to it when the button is clicked.
    grid.AddPropertyDataForDynamicValue(L"Items", L"(Edit...)", L"", 6, 5);
    grid.AddPropertyDataForString(L"Alpha", L"greyed", L"", FALSE);
    grid.ExpandAll();
    // The owner is attached after the rows are added, so owner.changed only records edits made
    // afterwards.
    grid.SetOwner(&owner);
    Pump(50);
  }
  void Type(const std::wstring& name, const wxString& text) { TypeIntoPaneRow(*pane, name, text, sim); }
  // Draws the pane as GTK draws it on the screen, into a PNG of the build
  // folder.
  void SavePicture(const std::string& name) {
    Pump(50);
    // PELLORA_BUILD_DIR comes from the build and places the pictures in the build folder.
    SaveWidgetPicture(pane, std::string(PELLORA_BUILD_DIR) + "/" + name);
  }

  wxFrame* frame = nullptr;
  CPropertiesWnd* pane = nullptr;
  Owner owner;
  wxUIActionSimulator sim;
};

TEST_F(PropertiesPaneGuiTest, ShowsItsFirstContentUntilTheFirstFill) {
  const std::vector<wxString> first = VisibleLabels();
  // Checks whether a label loaded from the language table is among the labels visible in the
  // initial grid.
  auto shows = [&](UINT id) { return std::find(first.begin(), first.end(), wxString(LoadLangString(id))) != first.end(); };
  EXPECT_TRUE(shows(7070) && shows(7613) && shows(7614) && shows(7615) && shows(7169) && shows(7621) && shows(7622));
  // The group's rows exist but are not visible until the group is expanded.
  EXPECT_FALSE(shows(7623)) << "the layer group starts collapsed";
  auto* combo = pane->GetComboWindow();
  ASSERT_EQ(combo->GetCount(), 2u);
  EXPECT_EQ(combo->GetString(combo->GetSelection()), wxString(LoadLangString(7620)));
  EXPECT_EQ(combo->GetString(1), wxString(LoadLangString(7637)));
  // Both child windows are reachable by their control IDs.
  EXPECT_EQ(pane->FindWindow(CPropertiesWnd::IDC_PROPERTY_GRID), pane->GetGridWindow());
  EXPECT_EQ(pane->FindWindow(CPropertiesWnd::IDC_OBJECT_COMBO), combo);
  SavePicture("properties_pane_first.png");

  Fill();
  // Group rows appear among the labels, each followed by its rows, because the fill expanded
  // everything.
  EXPECT_EQ(VisibleLabels(), (std::vector<wxString>{L"Position", L"X", L"Y", L"Font Size", L"Look", L"ID",
                                                    L"Background", L"Border", L"Items", L"Alpha"}));
  EXPECT_FALSE(Grid()->IsPropertyEnabled(WxPropertyGrid::PropertyOf(*pane->GetPropertyCtrl().FindPropertyByName(L"Alpha"))));
  wxPGProperty* size = WxPropertyGrid::PropertyOf(*pane->GetPropertyCtrl().FindPropertyByName(L"Font Size"));
  EXPECT_EQ(size->GetValueAsString(), wxS("16")) << "a row's choices leave its value alone";
  EXPECT_EQ(size->GetChoices().GetCount(), 2u);
  SavePicture("properties_pane_rows.png");
}

// A row name of two lines (the app's "My App" over "Description") shows
// both, joined with a blank, and the row is still found by its name.
TEST_F(PropertiesPaneGuiTest, ATwoLineRowNameShowsBothLines) {
  CPropertyCtrl& grid = pane->GetPropertyCtrl();
  const std::wstring name = LoadLangString(7011);
  // The string must contain a newline for this test to mean anything.
  ASSERT_NE(name.find(L'\n'), std::wstring::npos);
  grid.InitProperty();
  grid.AddGroup(L"App");
  grid.AddPropertyDataForString(name, L"Shop", L"", TRUE);
  grid.ExpandAll();
  Pump(50);
  // The row is looked up by the name with the newline still in it, although its label shows a
  // blank instead.
  CPropertyData* row = grid.FindPropertyByName(name);
  ASSERT_NE(row, nullptr);
  wxString shown(name);
  shown.Replace("\n", " ");
  EXPECT_EQ(WxPropertyGrid::PropertyOf(*row)->GetLabel(), shown);
  EXPECT_EQ(VisibleLabels(), (std::vector<wxString>{L"App", shown}));
  SavePicture("properties_pane_two_lines.png");
}

TEST_F(PropertiesPaneGuiTest, TypedValuesAreKeptAsTheirRowsReadThem) {
  Fill();
  CPropertyCtrl& grid = pane->GetPropertyCtrl();

  Type(L"X", wxS("5000"));
  // 5000 is past X's limit of 480 but is stored as typed.
  EXPECT_EQ(grid.GetPropertyValueText(L"X"), L"5000") << "beyond the limits, kept";
  Type(L"Font Size", wxS("abc"));
  // A number row reads the non-numeric text "abc" as 0.
  EXPECT_EQ(grid.GetPropertyValueText(L"Font Size"), L"0");
  Type(L"Background", wxS("00ff80"));
  // Six hex digits are read as red, green and blue: 00, ff, 80.
  EXPECT_EQ(grid.GetPropertyColor(L"Background"), RGB(0, 0xFF, 0x80));
  Type(L"ID", wxS("Label 2"));
  EXPECT_EQ(grid.GetPropertyValueText(L"ID"), L"Label 2");
  // The owner is told once per edited row, in the order of the edits.
  EXPECT_EQ(owner.changed, (std::vector<std::wstring>{L"X", L"Font Size", L"Background", L"ID"}));
  EXPECT_TRUE(WxPropertyGrid::PropertyOf(*grid.FindPropertyByName(L"X"))->HasFlag(wxPG_PROP_MODIFIED));
  SavePicture("properties_pane_typed.png");
}

TEST_F(PropertiesPaneGuiTest, ATextTheServiceCannotKeepIsRefusedAndTheEditorKeepsIt) {
  // Captures the message boxes the grid shows while this object lives.
  RecordingUi ui;
  Fill();
  CPropertyCtrl& grid = pane->GetPropertyCtrl();
  wxPGProperty* property = WxPropertyGrid::PropertyOf(*grid.FindPropertyByName(L"ID"));
  Grid()->SelectProperty(property, true);
  Pump(50);
  auto* editor = dynamic_cast<wxTextCtrl*>(Grid()->GetEditorControl());
  ASSERT_NE(editor, nullptr);
  // Pasted (the simulator types ASCII only), then Enter.
  auto paste = [&](const wchar_t* text) {
    editor->SetFocus();
    editor->SetValue(wxString(text));
    Pump(50);
    sim.Char(WXK_RETURN);
    Pump(200);
  };
  paste(L"Label \u2713");
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The box names the character that could not be kept.
  EXPECT_NE(ui.boxes[0].text.find(L"\u2713"), std::wstring::npos);
  EXPECT_EQ(grid.GetPropertyValueText(L"ID"), L"Button1") << "nothing committed";
  EXPECT_TRUE(owner.changed.empty());
  // The editor stays open with the refused text, so the user can correct it.
  ASSERT_EQ(Grid()->GetEditorControl(), editor) << "the editor stays open";
  EXPECT_EQ(editor->GetValue(), wxString(L"Label \u2713"));
  SavePicture("properties_pane_refused.png");

  paste(L"\uB77C\uBCA8 2");
  // No new box was shown: this non-ASCII text is accepted.
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(grid.GetPropertyValueText(L"ID"), L"\uB77C\uBCA8 2");
  EXPECT_EQ(owner.changed, (std::vector<std::wstring>{L"ID"}));
}

TEST_F(PropertiesPaneGuiTest, SpinArrowsStepWithinTheLimitsReversedOnesDownwards) {
  Fill();
  CPropertyCtrl& grid = pane->GetPropertyCtrl();
  // Selects the row so its spin control appears as the secondary editor control, then clicks two
  // pixels inside its top edge (up) or its bottom edge (down).
  auto arrow = [&](const std::wstring& name, bool up) {
    wxPGProperty* property = WxPropertyGrid::PropertyOf(*grid.FindPropertyByName(name));
    Grid()->SelectProperty(property, true);
    Pump(50);
    wxWindow* arrows = Grid()->GetEditorControlSecondary();
    ASSERT_NE(arrows, nullptr);
    const wxRect rect = arrows->GetScreenRect();
    sim.MouseMove(rect.x + rect.width / 2, up ? rect.y + 2 : rect.GetBottom() - 2);
    Pump(30);
    sim.MouseClick();
    Pump(80);
  };
  arrow(L"X", true);
  // One step up from 10.
  EXPECT_EQ(grid.GetPropertyValueText(L"X"), L"11");
  arrow(L"Y", true);
  EXPECT_EQ(grid.GetPropertyValueText(L"Y"), L"19") << "Y runs from 800 to 0: up lowers it";
  Type(L"X", wxS("480"));
  arrow(L"X", true);
  // 480 is X's limit, so another step up leaves it there.
  EXPECT_EQ(grid.GetPropertyValueText(L"X"), L"480");
}

TEST_F(PropertiesPaneGuiTest, TheSortButtonTwiceReturnsToGroupedOrder) {
  Fill();
  CPropertiesToolBar* tools = pane->GetToolBar();
  const std::vector<wxString> grouped = VisibleLabels();

  // Sorting hides the group rows and lists the eight value rows alphabetically.
  tools->OnLeftClick(CPropertiesToolBar::ID_SORTPROPERTIES, true);
  Pump(50);
  EXPECT_EQ(VisibleLabels(), (std::vector<wxString>{L"Alpha", L"Background", L"Border", L"Font Size", L"ID",
                                                    L"Items", L"X", L"Y"}));
  EXPECT_TRUE(tools->GetToolState(CPropertiesToolBar::ID_SORTPROPERTIES));
  SavePicture("properties_pane_sorted.png");

  // A fill while sorted shows its rows sorted too.
  Fill();
  EXPECT_EQ(VisibleLabels().front(), wxString(L"Alpha"));

  // Both toolbar clicks are needed to bring the grouped view back.
  tools->OnLeftClick(CPropertiesToolBar::ID_PROPERTIES1, false);
  tools->OnLeftClick(CPropertiesToolBar::ID_SORTPROPERTIES, false);
  Pump(50);
  EXPECT_EQ(VisibleLabels(), grouped);
  EXPECT_FALSE(tools->GetToolState(CPropertiesToolBar::ID_SORTPROPERTIES));
  EXPECT_TRUE(tools->GetToolEnabled(CPropertiesToolBar::ID_PROPERTIES1));
  EXPECT_TRUE(tools->GetToolEnabled(CPropertiesToolBar::ID_PROPERTIES2));

  Grid()->Collapse(WxPropertyGrid::PropertyOf(*pane->GetPropertyCtrl().FindPropertyByName(L"Look")));
  // Expand all reopens the collapsed Look group, restoring the full grouped list.
  tools->OnLeftClick(CPropertiesToolBar::ID_EXPAND_ALL, false);
  EXPECT_EQ(VisibleLabels(), grouped);
}

TEST_F(PropertiesPaneGuiTest, AButtonRowRunsItsEditorAfterTheClick) {
  std::vector<int> ran;
  // Registered before the fill, so the Items row's button runs this editor.
  SetDynamicValueEditor(6, [&](int data) { ran.push_back(data); });
  Fill();
  wxPGProperty* property = WxPropertyGrid::PropertyOf(*pane->GetPropertyCtrl().FindPropertyByName(L"Items"));
  Grid()->SelectProperty(property, true);
  Pump(50);
  wxWindow* button = Grid()->GetEditorControlSecondary();
  ASSERT_NE(button, nullptr);
  auto* text = dynamic_cast<wxTextCtrl*>(Grid()->GetEditorControl());
  ASSERT_NE(text, nullptr);
  // The row's text cannot be typed into. It only changes through its editor.
  EXPECT_FALSE(text->IsEditable());
  sim.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(4, 4));
  Pump(50);
  sim.MouseClick();
  Pump(200);
  EXPECT_EQ(ran, std::vector<int>{5});
  // Running the editor is not a typed change, so the owner is not told.
  EXPECT_TRUE(owner.changed.empty());
  // Unregistered so later tests do not call a lambda whose captures are gone.
  SetDynamicValueEditor(6, nullptr);
}

TEST_F(PropertiesPaneGuiTest, OtherOpensTheColourDialogAndAPickedOnlyColourCannotBeTyped) {
  Fill();
  CPropertyCtrl& grid = pane->GetPropertyCtrl();
  Grid()->SelectProperty(WxPropertyGrid::PropertyOf(*grid.FindPropertyByName(L"Border")), true);
  Pump(50);
  auto* text = dynamic_cast<wxTextCtrl*>(Grid()->GetEditorControl());
  auto* button = dynamic_cast<wxButton*>(Grid()->GetEditorControlSecondary());
  ASSERT_NE(text, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(text->IsEditable());
  EXPECT_EQ(button->GetLabel(), wxS("Other.."));

  // The dialog is answered from a timer: pure blue, OK.
  bool answered = false;
  // The timer polls every 50 ms while the modal colour dialog blocks the test. answered makes it
  // act only once.
  wxTimer answer;
  // The colour dialog is GTK's own: it is found among GTK's windows.
  answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (answered) return;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
      GtkWidget* window = GTK_WIDGET(item->data);
      // wx shows GTK's colour selection dialog.
      G_GNUC_BEGIN_IGNORE_DEPRECATIONS
      if (!GTK_IS_COLOR_SELECTION_DIALOG(window) || !gtk_widget_get_visible(window)) continue;
      const GdkRGBA blue = {0.0, 0.0, 1.0, 1.0};
      GtkWidget* selection = gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(window));
      gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &blue);
      G_GNUC_END_IGNORE_DEPRECATIONS
      answered = true;
      gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
      break;
    }
    // Frees only the list itself, not the windows in it.
    g_list_free(windows);
  });
  answer.Start(50);
  sim.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(4, 4));
  Pump(50);
  sim.MouseClick();
  Pump(300);
  answer.Stop();
  EXPECT_TRUE(answered);
  EXPECT_EQ(grid.GetPropertyColor(L"Border"), RGB(0, 0, 255));
  // The stored text is the RGB value as one number: blue 255 shifted left 16 bits gives 16711680.
  EXPECT_EQ(grid.GetPropertyValueText(L"Border"), L"16711680");
  EXPECT_EQ(owner.changed, std::vector<std::wstring>{L"Border"});
  SavePicture("properties_pane_colour.png");
}

TEST_F(PropertiesPaneGuiTest, ChoosingAnIdSelectsItsComponent) {
  Canvas canvas;
  for (const wchar_t* id : {L"b2", L"A1", L"a3"}) {
    CUIComponent* c = NewComponentOfKind(UI_BUTTON, 0, 0, 10, 10);
    c->ID = id;
    canvas.list.components.push_back(c);
  }
  // The combo reads components from this canvas until the source is reset at the end, before
  // canvas goes out of scope.
  pane->GetObjectCombo().SetCanvasSource([&] { return &canvas; });
  pane->GetObjectCombo().RefreshComponentList();
  WxObjectCombo* combo = pane->GetComboWindow();
  ASSERT_EQ(combo->GetCount(), 3u);
  // The IDs are listed without regard to case: A1, a3, b2.
  EXPECT_EQ(combo->GetString(0), wxS("A1"));
  EXPECT_EQ(combo->GetString(1), wxS("a3"));
  EXPECT_EQ(combo->GetString(2), wxS("b2"));

  // The choice as the control reports it.
  combo->SetSelection(2);
  wxCommandEvent chosen(wxEVT_COMBOBOX, combo->GetId());
  chosen.SetInt(2);
  chosen.SetEventObject(combo);
  combo->ProcessWindowEvent(chosen);
  // Entry 2, b2, is the first component pushed, so components[0] becomes selected and the canvas
  // is refreshed once.
  EXPECT_EQ(canvas.list.components[0]->selected, 1);
  EXPECT_EQ(canvas.refreshes, 1);
  pane->GetObjectCombo().SelectByText(L"a3");
  EXPECT_EQ(combo->GetString(combo->GetSelection()), wxS("a3"));
  pane->GetObjectCombo().SetCanvasSource(nullptr);
}

// A big screen's IDs, in the combo's order, with a Korean one; listed again
// after components went, as a new focus lists them: every entry as the core
// keeps it, and the chosen one shown.
TEST_F(PropertiesPaneGuiTest, TheComboListsEveryIdOfABigScreenAgainAndAgain) {
  Canvas canvas;
  for (int i = 1; i <= 3000; ++i) {
    CUIComponent* c = NewComponentOfKind(UI_BUTTON, 0, 0, 10, 10);
    // Component 1500 gets a non-ASCII prefix, which sorts after every "Button" ID and ends up last
    // at index 2999.
    c->ID = (i == 1500 ? L"\uBC84\uD2BC" : L"Button") + std::to_wstring(i);
    canvas.list.components.push_back(c);
  }
  CObjectComboBox& core = pane->GetObjectCombo();
  core.SetCanvasSource([&] { return &canvas; });
  WxObjectCombo* combo = pane->GetComboWindow();
  auto listsAsTheCore = [&] {
    // ASSERT inside the lambda returns only from the lambda, but the failure is still recorded for
    // the test.
    ASSERT_EQ(combo->GetCount(), static_cast<unsigned>(core.GetCount()));
    for (int i = 0; i < core.GetCount(); ++i)
      ASSERT_EQ(combo->GetString(static_cast<unsigned>(i)), wxString(core.GetLBText(i))) << i;
  };
  core.RefreshComponentList();
  ASSERT_EQ(core.GetCount(), 3000);
  EXPECT_EQ(combo->GetString(0), wxS("Button1"));
  EXPECT_EQ(combo->GetString(2999), wxString(L"\uBC84\uD2BC1500"));
  listsAsTheCore();

  // The test owns the components, so it deletes the first 1000 before erasing their pointers.
  for (int i = 0; i < 1000; ++i) delete canvas.list.components[static_cast<size_t>(i)];
  canvas.list.components.erase(canvas.list.components.begin(), canvas.list.components.begin() + 1000);
  core.RefreshComponentList();
  ASSERT_EQ(core.GetCount(), 2000);
  listsAsTheCore();
  core.SelectByText(L"\uBC84\uD2BC1500");
  EXPECT_EQ(combo->GetString(combo->GetSelection()), wxString(L"\uBC84\uD2BC1500"));
  EXPECT_EQ(combo->GetValue(), wxString(L"\uBC84\uD2BC1500"));

  // Listed again while an entry is chosen: nobody is told of a choice, so
  // the selected component stays selected.
  CUIComponent* chosen = canvas.list.components[499];
  ASSERT_EQ(chosen->ID, L"\uBC84\uD2BC1500");
  chosen->selected = 1;
  core.RefreshComponentList();
  Pump(50);
  listsAsTheCore();
  EXPECT_EQ(chosen->selected, 1);
  EXPECT_EQ(canvas.refreshes, 0);
  core.SetCanvasSource(nullptr);
}

// Buttons "Button1" to "Button<count>" on the canvas.
void AddButtons(Canvas& canvas, int count) {
  for (int i = 1; i <= count; ++i) {
    CUIComponent* c = NewComponentOfKind(UI_BUTTON, 0, 0, 10, 10);
    c->ID = L"Button" + std::to_wstring(i);
    canvas.list.components.push_back(c);
  }
}

// Showing the chosen ID of a big screen (the canvas's click) sets only the
// shown text: nothing of the open list is made until the user opens it.
TEST_F(PropertiesPaneGuiTest, ShowingTheChosenIdOfABigScreenMakesNoRows) {
  Canvas canvas;
  AddButtons(canvas, 3000);
  CObjectComboBox& core = pane->GetObjectCombo();
  core.SetCanvasSource([&] { return &canvas; });
  WxObjectCombo* combo = pane->GetComboWindow();
  core.RefreshComponentList();
  core.SelectByText(L"Button1500");
  Pump(50);
  // No list window exists yet, so showing a choice for 3000 IDs builds no rows.
  EXPECT_EQ(combo->GetList(), nullptr) << "the list waits";
  EXPECT_EQ(combo->GetValue(), wxS("Button1500"));
  core.SelectByText(L"Button375");
  Pump(50);
  EXPECT_EQ(combo->GetList(), nullptr);
  EXPECT_EQ(combo->GetValue(), wxS("Button375"));
  EXPECT_EQ(combo->GetString(combo->GetSelection()), wxS("Button375"));
  SavePicture("object_combo_chosen_id.png");
  EXPECT_EQ(canvas.refreshes, 0) << "nobody was told of a choice";
  core.SetCanvasSource(nullptr);
}

// The combo of a big screen opened with the pointer: the list shows the
// chosen ID among the few rows it draws, the keys scroll it, a click on a
// row further down chooses that row's component, Escape closes the list
// with the choice as it was, and a combo without entries does not open.
TEST_F(PropertiesPaneGuiTest, TheOpenListOfABigScreenDrawsTheRowsInViewAndAClickChooses) {
  Canvas canvas;
  AddButtons(canvas, 3000);
  CObjectComboBox& core = pane->GetObjectCombo();
  core.SetCanvasSource([&] { return &canvas; });
  // The keys go where a window manager puts the focus.
  WindowManagerSession manager([] { Pump(20); });
  ASSERT_TRUE(manager.IsRunning()) << "openbox is needed (tools/setup.sh installs it)";
  frame->Raise();
  Pump(300);
  WxObjectCombo* combo = pane->GetComboWindow();
  // The focus lists the IDs, as a first click on the combo does.
  combo->SetFocus();
  Pump(100);
  ASSERT_EQ(core.GetCount(), 3000);
  core.SelectByText(L"Button1500");
  const int before = core.GetCurSel();
  ASSERT_GE(before, 0);

  const wxRect closed = combo->GetScreenRect();
  // Clicks near the right end of the closed combo, where the drop-down button is, then waits for
  // the popup.
  auto open = [&] {
    sim.MouseMove(closed.GetRight() - 8, closed.y + closed.height / 2);
    Pump(50);
    sim.MouseClick();
    Pump(300);
  };
  open();
  ASSERT_TRUE(combo->IsPopupShown()) << "a click opens the list";
  ObjectComboList* list = combo->GetList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemCount(), 3000u);
  const int inView = static_cast<int>(list->GetVisibleRowsEnd() - list->GetVisibleRowsBegin());
  EXPECT_GT(list->RowsDrawn(), 0);
  // Drawing is limited to about the rows in view, not all 3000.
  EXPECT_LE(list->RowsDrawn(), 2 * inView) << "only the rows in view are drawn";
  // The popup height is capped at kMostHeight.
  EXPECT_LE(combo->GetPopupWindow()->GetSize().GetHeight(), ObjectComboList::kMostHeight);
  EXPECT_EQ(list->GetSelection(), before) << "the chosen row is highlighted";
  EXPECT_TRUE(list->IsRowVisible(static_cast<size_t>(before)));

  // Keys scroll the open list; a row near its bottom is clicked.
  sim.Char(WXK_PAGEDOWN);
  sim.Char(WXK_PAGEDOWN);
  Pump(200);
  const int top = static_cast<int>(list->GetVisibleRowsBegin());
  EXPECT_GT(top, before) << "the list scrolled down";
  // The second row from the end of the visible range, so it is fully in view.
  const int row = static_cast<int>(list->GetVisibleRowsEnd()) - 2;
  ASSERT_GT(row, top);
  const wxRect rowRect = list->GetItemRect(static_cast<size_t>(row));
  // Moving the pointer over the row highlights it before the click.
  sim.MouseMove(list->ClientToScreen(wxPoint(rowRect.x + 20, rowRect.y + rowRect.height / 2)));
  Pump(200);
  EXPECT_EQ(list->GetSelection(), row) << "the pointer highlights its row";
  SaveWidgetPicture(combo->GetPopupWindow(), std::string(PELLORA_BUILD_DIR) + "/object_combo_list_clicked_row.png");
  sim.MouseClick();
  Pump(300);
  EXPECT_FALSE(combo->IsPopupShown()) << "the choice closes the list";
  ASSERT_EQ(core.GetCurSel(), row);
  const std::wstring chosen = core.GetLBText(row);
  EXPECT_EQ(combo->GetValue(), wxString(chosen));
  // The click chose the row, which selected its component and refreshed the canvas once.
  EXPECT_EQ(canvas.refreshes, 1);
  ASSERT_EQ(canvas.list.CountSelected(), 1);
  EXPECT_EQ(canvas.list.GetFirstSelected()->ID, chosen);

  // Opened again and left with Escape after a step: nothing changes.
  open();
  ASSERT_TRUE(combo->IsPopupShown());
  EXPECT_EQ(combo->GetList()->GetSelection(), row);
  // One step down and then Escape. The step must not turn into a choice.
  sim.Char(WXK_DOWN);
  sim.Char(WXK_ESCAPE);
  Pump(300);
  EXPECT_FALSE(combo->IsPopupShown());
  EXPECT_EQ(core.GetCurSel(), row);
  EXPECT_EQ(combo->GetValue(), wxString(chosen));
  EXPECT_EQ(canvas.refreshes, 1);

  // No screen: no entries, no text, and the click opens nothing.
  core.ResetContent();
  Pump(50);
  EXPECT_EQ(combo->GetValue(), wxString());
  open();
  EXPECT_FALSE(combo->IsPopupShown());
  core.SetCanvasSource(nullptr);
}

// The follow-up after a canvas paint shows the selected component as
// chosen, a List's new cells listed too, and tells nobody of a choice: a
// choice would build the grid (a List's runs a job) inside the paint.
TEST_F(PropertiesPaneGuiTest, FollowingTheScreenAfterAPaintChoosesNothingOnTheCanvas) {
  Canvas canvas;
  for (const wchar_t* id : {L"Button1", L"List1"}) {
    // IDs starting with 'L' become Lists, the rest Buttons.
    CUIComponent* c = NewComponentOfKind(id[0] == L'L' ? UI_LIST : UI_BUTTON, 0, 0, 10, 10);
    c->ID = id;
    canvas.list.components.push_back(c);
  }
  CObjectComboBox& core = pane->GetObjectCombo();
  core.SetCanvasSource([&] { return &canvas; });
  WxObjectCombo* combo = pane->GetComboWindow();
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"the List selected", [&] { canvas.list.components[1]->selected = 1; }},
      {"a cell added to the List", [&] {
         CUIComponent* cell = NewComponentOfKind(UI_LABEL, 0, 0, 10, 10);
         cell->ID = L"Label1";
         // The cell becomes a child of the List, not a top-level component, so it is set as the
         // List's child with the List as its parent.
         cell->parent = canvas.list.components[1];
         canvas.list.components[1]->children.push_back(cell);
       }},
      {"the Button selected instead", [&] {
         canvas.list.components[1]->selected = 0;
         canvas.list.components[0]->selected = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // Runs after each change as a paint would. It must update the shown choice without telling the
    // canvas.
    core.FollowActiveScreen();
    Pump(50);
    const CUIComponent* selected = canvas.list.GetFirstSelected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(combo->GetValue(), wxString(selected->ID));
    EXPECT_EQ(core.GetLBText(core.GetCurSel()), selected->ID);
    EXPECT_EQ(canvas.refreshes, 0);
    // Following the screen leaves exactly one component selected.
    EXPECT_EQ(canvas.list.CountSelected(), 1);
  }
  core.SetCanvasSource(nullptr);
}

// The pane filled by a canvas of a real screen document: the screen's rows
// while nothing is selected, a clicked Label's rows after the click.
TEST_F(PropertiesPaneGuiTest, AClickedComponentsRowsShowInThePane) {
  PaneUi ui;
  // Message boxes and other UI calls go to ui, while the rows still go to the real pane's grid.
  ui.grid = &pane->GetPropertyCtrl();
  CDBManager manager;
  CDBManager* previous = g_pDBManager;
  // The global manager is swapped for a local one holding a single 480×800 resolution (1001), and
  // restored at the end.
  g_pDBManager = &manager;
  manager.m_resolutions.push_back(DBResolutionInfo{1001, 480, 800, 38, "Phone"});
  auto docs = std::make_unique<CDocTemplate>(
      130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); });
  auto* doc = static_cast<CVerraneDoc*>(docs->OpenDocumentFile());
  doc->SetScreenInfo(0, 70, 7, 700, 0, L"1.0", L"Home");
  doc->SetResolution(1001);
  // Screen size matches resolution 1001, and UpdateDeviceSize lets the view pick it up.
  doc->m_pComponentList->screenWidth = 480;
  doc->m_pComponentList->screenHeight = 800;
  auto* view = static_cast<CVerraneView*>(doc->GetView());
  view->UpdateDeviceSize();
  // The label covers x 40 to 240 and y 60 to 110, so the point (60, 80) lies inside it.
  CUIComponent* label = NewComponentOfKind(UI_LABEL, 40, 60, 200, 50);
  label->Text = L"Hello";
  doc->m_pComponentList->Add(label, FALSE);

  // Nothing is selected yet, so the grid shows the screen's own rows.
  view->InitProperty();
  Pump(50);
  auto shows = [&](UINT id) {
    const std::vector<wxString> labels = VisibleLabels();
    return std::find(labels.begin(), labels.end(), wxString(LoadLangString(id))) != labels.end();
  };
  EXPECT_TRUE(shows(7069) && shows(7073) && shows(7666)) << "the screen's rows";
  EXPECT_FALSE(shows(7203));

  // The click as the canvas takes it: the component under the point is
  // selected, then the rows are rebuilt.
  ASSERT_TRUE(doc->m_pComponentList->SelectAtPoint(60, 80));
  // Rows are rebuilt for the component just selected.
  view->InitProperty();
  Pump(50);
  EXPECT_TRUE(shows(7203) && shows(7136) && shows(7470) && shows(7444)) << "the Label's rows";
  EXPECT_FALSE(shows(7666));
  CPropertyCtrl& grid = pane->GetPropertyCtrl();
  wxPGProperty* id = WxPropertyGrid::PropertyOf(*grid.FindPropertyByName(LoadLangString(7203)));
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->GetValueAsString(), wxString(label->ID));
  wxPGProperty* type = WxPropertyGrid::PropertyOf(*grid.FindPropertyByName(LoadLangString(7058)));
  ASSERT_NE(type, nullptr);
  EXPECT_FALSE(Grid()->IsPropertyEnabled(type));
  EXPECT_EQ(grid.GetOwner(), view);
  SavePicture("properties_pane_canvas_label.png");

  docs.reset();
  // Destroying the template closes the document and its view, which detaches the view as the
  // grid's owner.
  EXPECT_EQ(grid.GetOwner(), nullptr);
  g_pDBManager = previous;
}

TEST_F(PropertiesPaneGuiTest, AChangedFontSizeChangesTheLabelAndTheRebuiltRowsShowIt) {
  CanvasOnPane screen(pane->GetPropertyCtrl());
  ASSERT_NE(screen.view, nullptr);
  CUIComponent* label = screen.AddSelected(UI_LABEL);
  screen.view->InitProperty();
  Pump(100);
  ASSERT_EQ(pane->GetPropertyCtrl().GetOwner(), screen.view);

  const std::wstring fontSize = PropertyRowName(property_rows::kFontSize);
  wxPGProperty* property = WxPropertyGrid::PropertyOf(*pane->GetPropertyCtrl().FindPropertyByName(fontSize));
  ASSERT_NE(property, nullptr);
  // The grid's own programmatic change, reported as the user's edit is.
  const wxVariant value = property->GetValue().GetType() == wxS("long") ? wxVariant(24L) : wxVariant(wxS("24"));
  // This is the grid's own programmatic change, reported as an edit would be, so the label and the
  // document change through the normal path.
  EXPECT_TRUE(Grid()->ChangePropertyValue(property, value));
  EXPECT_EQ(static_cast<int>(label->FontSize), 24);
  EXPECT_TRUE(screen.doc->IsModified());
  // The rows are rebuilt from a posted event, so pumping is needed before they can be checked.
  Pump(150);  // the posted rebuild

  // Looked up again after the rebuild, because the earlier property belongs to the replaced rows.
  const CPropertyData* rebuilt = pane->GetPropertyCtrl().FindPropertyByName(fontSize);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(pane->GetPropertyCtrl().GetPropertyValueText(fontSize), L"24");
  wxPGProperty* shown = WxPropertyGrid::PropertyOf(*rebuilt);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetValueAsString(), wxS("24"));
  SavePicture("properties_pane_label_font_size.png");
}

// A new ID typed into the real grid's ID row: the button's click work goes
// with it, and the undo brings both back.
TEST_F(PropertiesPaneGuiTest, ATypedIdTakesTheButtonsWorkAlongAndUndoBringsItBack) {
  CanvasOnPane screen(pane->GetPropertyCtrl());
  ASSERT_NE(screen.view, nullptr);
  CUIComponent* button = screen.AddSelected(UI_BUTTON);
  ASSERT_EQ(button->ID, L"Button1");
  // Cleared so the click work added below is element 0.
  WorksOf(*g_pDBManager).clear();
  WorkRecord click;
  // The work is tied to this document's project, version and screen, and to the button's current
  // ID.
  click.projectSeq = screen.doc->m_nProjectSeq, click.versionSeq = screen.doc->m_nVersionSeq;
  click.uiSeq = screen.doc->m_nUISeq;
  click.name = L"tap", click.uiType = UI_BUTTON, click.componentId = L"Button1";
  RecordWorks(*g_pDBManager).AddWork(click);
  screen.view->InitProperty();
  Pump(100);

  Type(PropertyRowName(property_rows::kId), "OkButton");
  // The rename runs after the grid's handler returns, and the rebuild is posted after it, so both
  // need the pump.
  Pump(150);  // the rename, once the grid's handler has returned, and the posted rebuild
  EXPECT_EQ(button->ID, L"OkButton");
  EXPECT_EQ(WorksOf(*g_pDBManager)[0].componentId, L"OkButton");
  EXPECT_EQ(pane->GetPropertyCtrl().GetPropertyValueText(PropertyRowName(property_rows::kId)), L"OkButton");
  SavePicture("properties_pane_renamed_button.png");

  // The last group counter identifies the rename's undo group. Undoing it brings back both the ID
  // and the work's component ID.
  screen.history.UndoGroup(screen.history.m_nGroupCounter);
  EXPECT_EQ(button->ID, L"Button1");
  EXPECT_EQ(WorksOf(*g_pDBManager)[0].componentId, L"Button1");
  Pump(150);  // the rebuild the undo posted, while its window is here
  // Cleared so the recorded work does not carry into later tests.
  WorksOf(*g_pDBManager).clear();
}

}  // namespace
