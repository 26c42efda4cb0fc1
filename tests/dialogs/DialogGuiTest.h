// What the dialogs' display tests share: wx started once per program, a
// frame to own the dialogs, a modal dialog driven from a timer, mouse
// clicks on its controls and a picture of it under the build folder; a
// settings store of its own for each test.
// Header only: only the display tests, which link wx, include it.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempSettings.h"
#include "tests/support/WxTestApp.h"

class DialogGuiTest : public TempSettingsTest {
 protected:
  static void SetUpTestSuite() { StartWxTestApp("test_dialogs_gui"); }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    TempSettingsTest::SetUp();
    frame = new wxFrame(nullptr, wxID_ANY, "frame", wxPoint(0, 0), wxSize(900, 700));
    frame->Show();
    PumpWxEvents(100);
  }
  void TearDown() override {
    frame->Destroy();
    PumpWxEvents(50);
  }

  // Runs the steps one after the other from a timer while run() holds the
  // modal loop; a step returns false to be tried again on the next tick
  // (the dialog is not up yet). Returns how many steps ran. A step is not
  // entered while another runs, so a step that opens a dialog of its own
  // sends the click and lets the loop handle it after the step.
  size_t WhileModal(const std::function<void()>& run, std::vector<std::function<bool()>> steps) {
    size_t next = 0;
    bool busy = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      // A step that pumps events must not be entered again by the next tick.
      if (busy || next >= steps.size()) return;
      busy = true;
      if (steps[next]()) ++next;
      busy = false;
    });
    timer.Start(150);
    run();
    timer.Stop();
    return next;
  }

  // A real mouse click in the middle of the control.
  void Click(wxWindow* control) { ClickWithPointer(sim, control); }

  // A key as the dialog's focused control gets it first (the virtual
  // display has no window manager to give the dialog the keyboard).
  void Key(wxWindow* dialog, int code) {
    wxWindow* focus = wxWindow::FindFocus();
    wxWindow* target = focus ? focus : dialog;
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(key);
    PumpWxEvents(50);
  }

  // The window's pixels as the X server shows them, under the build folder.
  static bool SavePicture(wxWindow* window, const std::string& name) {
    GdkWindow* gdk = gtk_widget_get_window(window->GetHandle());
    if (!gdk) return false;
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk, 0, 0, gdk_window_get_width(gdk), gdk_window_get_height(gdk));
    if (!shot) return false;
    const std::string path = std::string(PELLORA_BUILD_DIR) + "/" + name;
    const bool saved = gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(shot);
    return saved;
  }

  wxFrame* frame = nullptr;
  wxUIActionSimulator sim;
};
