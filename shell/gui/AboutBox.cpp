/*
 * Builds the about box on the stack from the product name in the language strings and the product
 * version read from the running executable's file, lays both out in one column above an OK button,
 * and blocks in ShowModal until OK or a close ends it.
 */
#include "shell/gui/AboutBox.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "appbase/LangString.h"
#include "platform/fileversion.h"
#include "platform/codepage.h"
#include "platform/process.h"

void ShowAboutBox(wxWindow* parent) {
  const std::wstring product = LoadLangString(7068);
  const std::wstring version =
      GetFileProductVersion(pellora::codepage::Utf8ToWide(pellora::process::ExecutablePath()));
  wxDialog dialog(parent, 100, wxString(L"About " + product));
  auto* name = new wxStaticText(&dialog, wxID_ANY, wxString(product));
  name->SetFont(name->GetFont().Bold().Larger());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(name, 0, wxLEFT | wxRIGHT | wxTOP, 16);
  sizer->Add(new wxStaticText(&dialog, wxID_ANY, wxString(L"Version " + version)), 0, wxALL, 16);
  // The stock wxID_OK gives the button its label and lets wx end the modal dialog without a
  // handler.
  auto* ok = new wxButton(&dialog, wxID_OK);
  ok->SetDefault();
  sizer->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 16);
  dialog.SetSizerAndFit(sizer);
  dialog.CentreOnParent();
  dialog.ShowModal();
}
