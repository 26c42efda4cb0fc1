/*
 * Helpers that let display tests act as a user on wx dialogs under GTK. DriveModal runs a blocking
 * modal call while a 50 ms timer looks for the topmost shown modal dialog and hands it to a step.
 * The step uses PickChoice, ClickButton, SetCheck or TypeText, which find a control by id through
 * Control, set its value quietly and then send the command event the control itself would send.
 * WritePicture and Pump yield to the event loop, so pending paints and events have run before a
 * check or a screenshot.
 */
#include "tests/works/works_gui_helpers.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace workstest {

namespace {
// The innermost modal dialog: the one made last.
wxDialog* FindModalDialog() {
  // Every top-level window is visited and each match overwrites found, so the later entry in
  // wxTopLevelWindows wins; the result is null when no dialog is both modal and shown.
  wxDialog* found = nullptr;
  for (wxWindow* w : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(w);
    if (dialog && dialog->IsModal() && dialog->IsShown()) found = dialog;
  }
  return found;
}
}  // namespace

int DriveModal(const std::function<int()>& run, const std::function<void(wxWindow*)>& step) {
  // run() blocks inside the dialog's modal loop, so this stack timer fires from within that loop;
  // the by-reference captures stay valid because the timer is stopped before returning.
  wxTimer timer;
  int ticks = 0;
  bool stepped = false;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    ++ticks;
    wxDialog* dialog = FindModalDialog();
    if (!dialog) return;
    // Waiting for the third tick (about 150 ms) gives the dialog time to show; stepped makes the
    // step run once, and the timer stops first so no tick re-enters while step runs nested loops.
    if (!stepped && ticks >= 3) {
      stepped = true;
      timer.Stop();
      step(dialog);
      // If the same dialog is still the top modal one after step, the test fails and EndModal(2)
      // closes it so run() returns instead of hanging.
      if (dialog->IsModal() && FindModalDialog() == dialog) {
        ADD_FAILURE() << "the step left the dialog open";
        dialog->EndModal(2);
      }
    } else if (ticks > 200) {
      dialog->EndModal(2);
    }
  });
  // Started before run() so ticks arrive once run enters the modal loop; run's return value is
  // passed back after the timer stops.
  timer.Start(50);
  const int result = run();
  timer.Stop();
  return result;
}

wxWindow* Control(wxWindow* dialog, int id) { return dialog->FindWindow(id); }

void PickChoice(wxWindow* dialog, int id, int index) {
  wxWindow* w = Control(dialog, id);
  // A fatal assertion here returns from this helper only, not from the calling test.
  ASSERT_NE(w, nullptr) << id;
  wxCommandEvent event;
  // A control that casts to both types is treated as a combo box and sends wxEVT_COMBOBOX.
  if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
    combo->SetSelection(index);
    event.SetEventType(wxEVT_COMBOBOX);
  } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
    choice->SetSelection(index);
    event.SetEventType(wxEVT_CHOICE);
  } else {
    FAIL() << id << " is no combo";
  }
  event.SetId(id);
  event.SetEventObject(w);
  event.SetInt(index);
  // SetSelection sends no event; ProcessEvent runs the handlers synchronously, so the dialog has
  // reacted before PickChoice returns.
  w->GetEventHandler()->ProcessEvent(event);
}

void ClickButton(wxWindow* dialog, int id) {
  wxWindow* w = Control(dialog, id);
  ASSERT_NE(w, nullptr) << id;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(event);
}

void SetCheck(wxWindow* dialog, int id, bool checked) {
  auto* check = dynamic_cast<wxCheckBox*>(Control(dialog, id));
  ASSERT_NE(check, nullptr) << id;
  // SetValue changes the box without an event, so the matching event with Int 1 or 0 is sent by
  // hand.
  check->SetValue(checked);
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetEventObject(check);
  event.SetInt(checked ? 1 : 0);
  check->GetEventHandler()->ProcessEvent(event);
}

void TypeText(wxWindow* dialog, int id, const std::wstring& text) {
  wxWindow* w = Control(dialog, id);
  ASSERT_NE(w, nullptr) << id;
  // ChangeValue sends no wxEVT_TEXT, so the single event below is the only one handlers see.
  if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) edit->ChangeValue(wxString(text));
  else if (auto* combo = dynamic_cast<wxComboBox*>(w)) combo->ChangeValue(wxString(text));
  else FAIL() << id << " takes no text";
  // The text event typing sends.
  wxCommandEvent event(wxEVT_TEXT, id);
  event.SetEventObject(w);
  event.SetString(wxString(text));
  w->GetEventHandler()->ProcessEvent(event);
}

bool WritePicture(wxWindow* window, const std::string& name) {
  // Update repaints invalid areas now, and Pump gives GTK 100 ms to finish drawing before the
  // pixels are read.
  window->Update();
  Pump(100);
  GdkWindow* gdk = gtk_widget_get_window(window->GetHandle());
  // A widget that has not been realized has no GdkWindow, and the function returns false.
  if (!gdk) return false;
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk, 0, 0, gdk_window_get_width(gdk), gdk_window_get_height(gdk));
  if (!pixbuf) return false;
  const std::string path = std::string(PELLORA_BUILD_DIR) + "/" + name;
  const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
  // The pixbuf reference is dropped whether or not the PNG was written.
  g_object_unref(pixbuf);
  return saved;
}

void Pump(int milliseconds) {
  // Loops until the deadline, yielding pending events, running idle handlers and sleeping 10 ms
  // per pass; zero or a negative value returns at once.
  const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
  while (wxGetLocalTimeMillis() < end) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
    wxMilliSleep(10);
  }
}

}  // namespace workstest
