// The one host of the dialogs' controls, in a real window driven with the
// pointer and the keys: what the user did is in the state before the
// handler runs, the controls show what the handler left, a choice never
// selects outside its entries, and a window laid out from the state makes
// its controls with their ids and places and hides them as the state says.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "appbase/DialogControls.h"
#include "appbase/gui/DialogControlsHost.h"
#include "tests/shell/gtk_window_support.h"
#include "tests/support/WxTestApp.h"

namespace {

// The wx app starts once for the whole suite and is cleaned up after its last test, so the tests
// share one app.
class DialogControlsHostGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_appbase_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  // The pause after a click gives the control's event and the host's handler time to run before
  // the checks.
  void Click(wxWindow* window) {
    ClickWithPointer(sim, window);
    PumpWxEvents(40);
  }
  // Clicking first puts the keyboard focus in the edit; the longer pause lets each typed character
  // reach the state.
  void Type(wxWindow* edit, const char* text) {
    Click(edit);
    sim.Text(text);
    PumpWxEvents(150);
  }

  wxUIActionSimulator sim;
};

TEST_F(DialogControlsHostGuiTest, HandlersSeeWhatTheUserDidAndTheControlsShowWhatTheyLeft) {
  // Ids start at 1 and the host looks controls up by id, so ids must not repeat.
  enum { IDC_NAME = 1, IDC_ECHO, IDC_KEEP, IDC_KIND, IDC_APPLY, IDC_NOTE };
  DialogControls state;
  wxDialog dialog(nullptr, wxID_ANY, "", wxPoint(40, 40), wxSize(420, 320));
  DialogControlsHost host(&dialog, state);
  auto* name = host.Add(IDC_NAME, new wxTextCtrl(&dialog, IDC_NAME, "", wxPoint(10, 10), wxSize(200, -1)));
  auto* echo = host.Add(IDC_ECHO, new wxStaticText(&dialog, IDC_ECHO, "", wxPoint(10, 50), wxSize(200, -1)));
  auto* keep = host.Add(IDC_KEEP, new wxCheckBox(&dialog, IDC_KEEP, "", wxPoint(10, 80)));
  auto* kind = host.Add(IDC_KIND, new wxChoice(&dialog, IDC_KIND, wxPoint(10, 110), wxSize(150, -1)));
  auto* apply = host.Add(IDC_APPLY, new wxButton(&dialog, IDC_APPLY, "", wxPoint(10, 160)));
  auto* note = host.Add(IDC_NOTE, new wxTextCtrl(&dialog, IDC_NOTE, "", wxPoint(220, 10), wxSize(180, 80), wxTE_MULTILINE));
  // The newline tests how the title is shown: the check below expects a single line with a space.
  state.SetWindowText(L"Host\nrules");
  state.SetDlgItemText(IDC_KEEP, L"Keep");
  state.SetDlgItemText(IDC_APPLY, L"Apply");
  for (const wchar_t* entry : {L"one", L"two", L"three"}) state.Combo(IDC_KIND).AddString(entry);
  // Selecting the third of three entries lets the check after showing prove that the selection
  // itself was carried across.
  state.Combo(IDC_KIND).SetCurSel(2);

  std::vector<std::wstring> seen;
  // Writes the echo from inside the handler, so the echo label shows whether the host refreshes
  // controls after handlers.
  host.OnEdit(IDC_NAME, [&] {
    seen.push_back(L"edit " + state.GetDlgItemText(IDC_NAME));
    state.SetDlgItemText(IDC_ECHO, L"[" + state.GetDlgItemText(IDC_NAME) + L"]");
  });
  host.OnClick(IDC_KEEP, [&] { seen.push_back(state.IsDlgButtonChecked(IDC_KEEP) ? L"kept" : L"dropped"); });
  host.OnChoice(IDC_KIND, [&] {
    seen.push_back(L"kind " + state.Combo(IDC_KIND).GetLBText(state.Combo(IDC_KIND).GetCurSel()));
    // The entries change under the selection: it names none afterwards.
    state.Combo(IDC_KIND).ResetContent();
    state.Combo(IDC_KIND).AddString(L"only");
  });
  host.OnClick(IDC_APPLY, [&] {
    seen.push_back(L"apply " + state.GetDlgItemText(IDC_NOTE));
    state.SetDlgItemText(IDC_NAME, L"done");
    state.ShowControl(IDC_KEEP, false);
    // Asks for focus on the note with characters 1 to 2 selected, which the checks after the Apply
    // click read back.
    state.RequestFocus(IDC_NOTE, 1, 2);
  });
  // Pushes the state into the controls before the window shows, without any handler firing.
  host.ShowState();
  dialog.Show();
  PumpWxEvents(300);
  EXPECT_EQ(dialog.GetTitle(), "Host rules") << "one line in the title bar";
  EXPECT_EQ(keep->GetLabel(), "Keep");
  EXPECT_EQ(kind->GetCount(), 3u);
  EXPECT_EQ(kind->GetSelection(), 2);

  // Each typed character fires the edit handler, so the last entry in seen holds the whole text
  // "ab".
  Type(name, "ab");
  EXPECT_EQ(state.GetDlgItemText(IDC_NAME), L"ab");
  EXPECT_EQ(echo->GetLabel(), "[ab]") << "shown again after the handler";
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), L"edit ab") << "the handler saw the text as typed";

  // The note has no handler, yet its typed text still has to reach the state.
  Type(note, "xyz");
  EXPECT_EQ(note->GetValue(), "xyz");
  EXPECT_EQ(state.GetDlgItemText(IDC_NOTE), L"xyz") << "an edit without a handler is written back too";

  // Two clicks cover both directions of the check box: checked, then unchecked.
  Click(keep);
  EXPECT_EQ(seen.back(), L"kept");
  EXPECT_TRUE(state.IsDlgButtonChecked(IDC_KEEP));
  Click(keep);
  EXPECT_EQ(seen.back(), L"dropped");

  // The choice as the user changes it (its list drops in a window of its own).
  kind->SetSelection(0);
  // Sent straight to the choice control, as its own selection change would be.
  wxCommandEvent chosen(wxEVT_CHOICE, IDC_KIND);
  chosen.SetEventObject(kind);
  chosen.SetInt(0);
  kind->GetEventHandler()->ProcessEvent(chosen);
  PumpWxEvents(50);
  EXPECT_EQ(seen.back(), L"kind one");
  EXPECT_EQ(kind->GetCount(), 1u);
  EXPECT_EQ(kind->GetSelection(), wxNOT_FOUND) << "never outside the entries, never a stale one";

  Click(apply);
  EXPECT_EQ(seen.back(), L"apply xyz");
  EXPECT_EQ(name->GetValue(), "done");
  EXPECT_FALSE(keep->IsShown());
  long from = 0, to = 0;
  note->GetSelection(&from, &to);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 2);
  EXPECT_EQ(wxWindow::FindFocus(), note);
  // Any handler call caused by the second ShowState would grow seen past this count.
  const size_t handled = seen.size();
  host.ShowState();
  PumpWxEvents(50);
  EXPECT_EQ(seen.size(), handled) << "showing the state is not the user's doing";
  // Fails the test when the window shot cannot be saved.
  EXPECT_TRUE(SaveWindowShot(dialog.GetHandle(), "dialog_controls_host.png"));
  dialog.Hide();
}

TEST_F(DialogControlsHostGuiTest, ALayoutFromTheStateMakesPlacesAndRemovesItsControls) {
  enum { IDC_EDIT = 10, IDC_MEMO, IDC_LIST, IDC_OK, IDC_SPOT };
  DialogControls state;
  wxDialog dialog(nullptr, wxID_ANY, "", wxPoint(40, 40), wxSize(420, 320));
  DialogControlsHost host(&dialog, state);
  // Enabled before any entry exists: the controls are made from the entries by the ShowState
  // further down.
  host.LayOutFromState();
  // The one-line edit takes at most 5 characters, so typing 7 keeps "abcde".
  state.Add(IDC_EDIT, ControlKind::Edit, {10, 10, 180, 28}).textLimit = 5;
  // The multi-line limit of 4 is applied when the text is read, and the cut text is then written
  // back to the control.
  state.Add(IDC_MEMO, ControlKind::MultiEdit, {10, 50, 180, 60}).textLimit = 4;
  state.Add(IDC_LIST, ControlKind::DropList, {10, 120, 180, 100});
  state.Add(IDC_OK, ControlKind::Button, {10, 170, 80, 30}).text = L"OK";
  state.Add(IDC_SPOT, ControlKind::Placeholder, {200, 10, 10, 10});
  state.AddString(IDC_LIST, L"first", 7);
  state.SetCurSel(IDC_LIST, 0);
  std::vector<std::pair<int, int>> commands;
  std::vector<std::wstring> texts;
  // One handler for every control, receiving the control's id and its notification code; it
  // records the text the state held when it ran.
  host.OnCommand([&](int id, int code) {
    commands.push_back({id, code});
    texts.push_back(state.GetWindowText(id));
    // Clicking OK changes the state's visibility, enabled flag, entry list and place, and the
    // checks after the click expect each of these reflected in the controls.
    if (id == IDC_OK) {
      state.ShowWindow(IDC_MEMO, false);
      state.EnableWindow(IDC_EDIT, false);
      state.Remove(IDC_LIST);
      state.MoveWindow(IDC_OK, {100, 200, 90, 30});
    }
  });
  host.ShowState();
  dialog.Show();
  PumpWxEvents(300);
  // Looked up after showing, because the controls exist only once ShowState has laid them out.
  auto* edit = dynamic_cast<wxTextCtrl*>(host.Find(IDC_EDIT));
  auto* memo = dynamic_cast<wxTextCtrl*>(host.Find(IDC_MEMO));
  auto* list = dynamic_cast<wxChoice*>(host.Find(IDC_LIST));
  ASSERT_TRUE(edit && memo && list);
  EXPECT_EQ(host.Find(IDC_SPOT), nullptr) << "a placeholder gives a place only";
  EXPECT_EQ(edit->GetId(), IDC_EDIT);
  EXPECT_EQ(edit->GetPosition(), wxPoint(10, 10));
  EXPECT_EQ(list->GetSelection(), 0);

  // Seven characters typed; the edit reports EN_CHANGE and the state holds the first five.
  Type(edit, "abcdefg");
  EXPECT_EQ(state.GetWindowText(IDC_EDIT), L"abcde") << "the one-line edit's limit";
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), std::make_pair(int(IDC_EDIT), int(EN_CHANGE)));
  EXPECT_EQ(texts.back(), L"abcde") << "the text as typed, before the handler";
  // Five characters typed into the memo; both the state and the control end up with the first
  // four.
  Type(memo, "12345");
  EXPECT_EQ(state.GetWindowText(IDC_MEMO), L"1234") << "a multi-line text is cut when read";
  EXPECT_EQ(memo->GetValue(), "1234");

  Click(host.Find(IDC_OK));
  EXPECT_EQ(commands.back(), std::make_pair(int(IDC_OK), int(BN_CLICKED)));
  EXPECT_FALSE(memo->IsShown());
  EXPECT_FALSE(edit->IsEnabled());
  // Removing the state's entry destroyed the control, so the lookup finds nothing.
  EXPECT_EQ(host.Find(IDC_LIST), nullptr) << "its entry went, so did the control";
  EXPECT_EQ(host.Find(IDC_OK)->GetPosition(), wxPoint(100, 200));
  EXPECT_TRUE(SaveWindowShot(dialog.GetHandle(), "dialog_controls_host_layout.png"));
  dialog.Hide();
}

}  // namespace
