// What a test program that opens real windows needs of wx: the application
// started once for the program, and the event loop run for a while.
// Header only: only the display tests, which link wx, include it.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/uiaction.h>
#include <wx/window.h>
#include <wx/utils.h>

#include <algorithm>

// Starts wx for the test program named name (in SetUpTestSuite; end it
// with wxEntryCleanup in TearDownTestSuite).
inline void StartWxTestApp(const char* name) {
  static int argc = 1;
  static char program[64];
  wxStrlcpy(program, name, sizeof program);
  static char* argv[] = {program, nullptr};
  wxApp::SetInstance(new wxApp);
  ASSERT_TRUE(wxEntryStart(argc, argv));
  ASSERT_TRUE(wxTheApp->CallOnInit());
}

// Handles events, idle time included, for the given time.
inline void PumpWxEvents(int milliseconds) {
  const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
  while (wxGetLocalTimeMillis() < end) {
    wxYield();
    wxTheApp->ProcessIdle();
    wxMilliSleep(5);
  }
}

// A real mouse click in the middle of the window's height, a little in from
// its left (where a wide control's text or mark is).
inline void ClickWithPointer(wxUIActionSimulator& sim, wxWindow* window) {
  ASSERT_NE(window, nullptr);
  const wxRect rect = window->GetScreenRect();
  sim.MouseMove(rect.x + std::min(rect.width / 2, 8), rect.y + rect.height / 2);
  PumpWxEvents(30);
  sim.MouseClick();
  PumpWxEvents(80);
}

// A picture of what the screen shows where the window is, as a PNG file.
inline bool SaveScreenPicture(wxWindow* window, const std::string& path) {
  const wxRect rect = window->GetScreenRect();
  wxBitmap picture(rect.width, rect.height);
  wxMemoryDC memory(picture);
  wxScreenDC screen;
  memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
  memory.SelectObject(wxNullBitmap);
  return picture.SaveFile(path, wxBITMAP_TYPE_PNG);
}
