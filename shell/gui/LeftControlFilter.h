// Whether the left-hand Ctrl or Shift key is held: GTK's modifier state
// does not tell left from right, so one application-wide filter follows the
// raw presses and releases of Control_L and Shift_L.
#pragma once

// Adds the filter to the application (once); removes it again.
void InstallLeftControlFilter();
void RemoveLeftControlFilter();
bool IsLeftControlKeyDown();
bool IsLeftShiftKeyDown();
