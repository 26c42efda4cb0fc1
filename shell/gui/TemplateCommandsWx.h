// The frame's template and data manager commands with their windows, and
// what the template code asks of the frame's panes.
#pragma once

class PelloraMainFrame;

// Enters the upload, market and data manager dialogs into the frame's
// commands and installs the template code's windows. Once the apps pane
// exists.
void InstallTemplateCommands(PelloraMainFrame& frame);
