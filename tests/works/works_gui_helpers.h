// What the editors' display tests share: wx started once, a dialog driven
// from a timer while it is modal, command events with the controls' ids,
// and a picture of a window under the build folder.
#pragma once

#include <gtest/gtest.h>
#include <wx/window.h>

#include <functional>
#include <string>

namespace workstest {

// Runs step once the modal dialog of run is shown; step must end it (or a
// timeout ends the dialog with Cancel). Returns run's result.
int DriveModal(const std::function<int()>& run, const std::function<void(wxWindow* dialog)>& step);
// The dialog's control with the id, or null.
wxWindow* Control(wxWindow* dialog, int id);
// The user's picks as the control sends them.
void PickChoice(wxWindow* dialog, int id, int index);
void ClickButton(wxWindow* dialog, int id);
void SetCheck(wxWindow* dialog, int id, bool checked);
void TypeText(wxWindow* dialog, int id, const std::wstring& text);
// Writes the window's pixels to <build>/<name>; true when written.
bool WritePicture(wxWindow* window, const std::string& name);
void Pump(int milliseconds = 100);

}  // namespace workstest
