/*
 * Asks for one or more existing files through wx's open-file dialog and returns their full paths
 * and their bare names.
 */
#include "dialogs/gui/FileChooserWx.h"

#include <wx/filedlg.h>

bool RunOpenFilesChooser(wxWindow* parent, const std::wstring& filter, std::vector<std::string>* paths,
                         std::vector<std::wstring>* names) {
  wxFileDialog dialog(parent, wxFileSelectorPromptStr, wxString(), wxString(), wxString(filter),
                      wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return false;
  wxArrayString chosenPaths;
  wxArrayString chosenNames;
  dialog.GetPaths(chosenPaths);
  dialog.GetFilenames(chosenNames);
  // The outputs are cleared only after OK, so a cancel leaves them untouched. fn_str gives each
  // path in the file-system encoding.
  paths->clear();
  names->clear();
  for (const wxString& path : chosenPaths) paths->emplace_back(path.fn_str());
  for (const wxString& name : chosenNames) names->push_back(name.ToStdWstring());
  return true;
}
