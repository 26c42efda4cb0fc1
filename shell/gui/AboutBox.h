// The about box (dialog 100): the product's name and the running program's
// version, closed with OK.
#pragma once

class wxWindow;

// Runs modally over parent.
void ShowAboutBox(wxWindow* parent);
