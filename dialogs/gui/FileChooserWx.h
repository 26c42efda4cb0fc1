// The open-file chooser of the user interface: wx's file dialog for several
// existing files.
#pragma once

#include <string>
#include <vector>

class wxWindow;

// Shows the chooser over parent; false when cancelled. Paths are in
// file-system bytes, names as the chooser lists them, in the same order.
bool RunOpenFilesChooser(wxWindow* parent, const std::wstring& filter, std::vector<std::string>* paths,
                         std::vector<std::wstring>* names);
