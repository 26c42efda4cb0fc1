// What a test program that opens real windows needs of wx: the application
// started once for the program, and the event loop run for a while.
// Header only: only the display tests, which link wx, include it.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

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
