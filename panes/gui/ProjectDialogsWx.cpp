/*
 * Builds the wx windows of the service, version and screen creation dialogs, the device picker and
 * the viewer page, each over a logic object whose OnOK decides whether OK closes. Each runner
 * builds its dialog on the stack and copies the control values into the logic's fields before OnOK
 * is asked. It then maps the wx result to IDOK or IDCANCEL. The service dialog paints its three
 * device buttons itself and opens the device picker through the logic's click handler.
 */
#include "panes/gui/ProjectDialogsWx.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/graphics.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "panes/gui/WebBrowser.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/ResourceDrawing.h"
#include "platform/gfx/SolidBrush.h"
#include "platform/gfx/StringFormat.h"
#include "platform/ui.h"

namespace {

wxString Text(UINT id) { return wxString(LoadLangString(id)); }

// OK and Cancel with their texts, at the bottom right.
wxSizer* Buttons(wxDialog* dialog, UINT okText, UINT cancelText) {
  // The stretch spacer takes the free width and pushes both buttons right. Because the buttons use
  // wxID_OK and wxID_CANCEL, wx's own handling ends the dialog on Cancel, while OK is taken over
  // by the handler each runner binds.
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  row->Add(new wxButton(dialog, wxID_OK, Text(okText)), 0, wxALL, 4);
  row->Add(new wxButton(dialog, wxID_CANCEL, Text(cancelText)), 0, wxALL, 4);
  return row;
}

// The name edit (or another), or the description edit, gets the focus
// when OK was refused.
template <typename Logic>
void BindOk(wxDialog* dialog, Logic& logic, const std::function<void()>& read, wxWindow* focusTarget,
            wxWindow* descriptionTarget) {
  // A handler bound with Bind runs before the dialog's built-in OK handling and never skips. So
  // the dialog closes with OK only through the EndModal here.
  dialog->Bind(wxEVT_BUTTON, [=, &logic](wxCommandEvent&) {
    // OnOK judges the logic's fields, not the controls, so the controls are read into it first.
    read();
    if (logic.OnOK()) {
      dialog->EndModal(wxID_OK);
      return;
    }
    // On refusal the dialog stays open. Description focuses the description edit, any other value
    // but None focuses the other edit, and None leaves the focus alone.
    wxWindow* target = logic.m_focus == DialogFocus::Description ? descriptionTarget : focusTarget;
    if (logic.m_focus != DialogFocus::None && target) target->SetFocus();
  }, wxID_OK);
}

class ServiceNewWindow : public wxDialog {
 public:
  ServiceNewWindow(wxWindow* parent, CServiceNewDlg& logic)
      : wxDialog(parent, CServiceNewDlg::IDD, Text(2007), wxDefaultPosition, wxSize(526, 360)), m_logic(logic) {
    // wxAutoBufferedPaintDC needs the paint background style. With that style wx no longer erases
    // the background, so OnPaint clears it itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    auto* header = new wxStaticText(this, 1061, Text(7362), wxPoint(20, 12));
    header->SetFont(wxFont(wxFontInfo(12).Bold().FaceName("Verdana")));
    // Sized for the font it is drawn in: GTK measures the new font only
    // later, and the label was cut at the default font's width.
    const wxSize text = header->GetTextExtent(header->GetLabelText());
    header->SetSize(text.GetWidth() + 4, std::max(text.GetHeight(), header->GetSize().GetHeight()));
    new wxStaticText(this, 1049, Text(7672), wxPoint(20, 48));
    m_name = new wxTextCtrl(this, CServiceNewDlg::IDC_NAME, wxString(logic.m_strName), wxPoint(120, 44), wxSize(370, -1));
    new wxStaticText(this, 1062, Text(7673), wxPoint(20, 82));
    m_description = new wxTextCtrl(this, CServiceNewDlg::IDC_DESCRIPTION, wxString(logic.m_strDescription),
                                   wxPoint(120, 78), wxSize(370, -1));
    new wxStaticText(this, 1063, Text(7363), wxPoint(20, 150));
    new wxButton(this, wxID_OK, Text(7257), wxPoint(330, 280));
    new wxButton(this, wxID_CANCEL, Text(7004), wxPoint(420, 280));
    Bind(wxEVT_PAINT, &ServiceNewWindow::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &ServiceNewWindow::OnLeftUp, this);
    BindOk(this, m_logic, [this] {
      m_logic.m_strName = m_name->GetValue().ToStdWstring();
      m_logic.m_strDescription = m_description->GetValue().ToStdWstring();
    }, m_name, m_description);
  }

 private:
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
    // The drawing goes through cairo; without a cairo context the dialog is only cleared.
    auto* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (!cr) return;
    using namespace pellora::gfx;
    Graphics graphics(cr);
    StringFormat centred;
    centred.SetAlignment(StringAlignment::Center);
    centred.SetWrap(false);
    for (int i = 0; i < 3; ++i) {
      const TreeRect& r = m_logic.m_rcButtons[i];
      // The logic keeps corners, but the drawing wants a width and a height. A button from
      // (20,180) to (120,250) becomes Rect{20,180,100,70}, and its label is drawn in the 20-pixel
      // strip that starts at y 250.
      const Rect rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
      DrawPngFrame(&graphics, "PNG", CServiceNewDlg::PNG_DEVICE_BUTTONS, m_logic.FrameOf(i), 6, rect);
      // Labels are drawn only once the shared font exists; the frames are drawn without it.
      if (g_fontVerdana15Bold)
        graphics.DrawString(CServiceNewDlg::kLabels[i], *g_fontVerdana15Bold, SolidBrush(Color(0xFF000000)),
                            Rect{r.left, r.bottom, r.right - r.left, 20}, centred);
    }
  }
  void OnLeftUp(wxMouseEvent& event) {
    // The click goes to the logic, which may open the device picker. The window is repainted
    // before the picker opens, and again afterwards because the click may change the frames.
    m_logic.OnLButtonUp(event.GetX(), event.GetY(), [this](DeviceListDlg& devices) {
      Refresh();
      return RunDeviceListDialog(this, devices);
    });
    Refresh();
    event.Skip();
  }
  CServiceNewDlg& m_logic;
  wxTextCtrl* m_name;
  wxTextCtrl* m_description;
};

}  // namespace

int RunServiceNewDialog(wxWindow* parent, CServiceNewDlg& dialog) {
  ServiceNewWindow window(parent, dialog);
  // Any end other than OK, the close box included, counts as cancel.
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}

int RunDeviceListDialog(wxWindow* parent, DeviceListDlg& logic) {
  wxDialog dialog(parent, DeviceListDlg::IDD, Text(7676));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(&dialog, 1126, Text(7674)), 0, wxALL, 6);
  auto* makers = new wxChoice(&dialog, DeviceListDlg::IDC_MAKERS);
  // Makers are appended in table order, so a choice index is the same index into DeviceTable and
  // m_nMakerIndex.
  for (const DeviceMaker& maker : DeviceTable()) makers->Append(maker.name);
  column->Add(makers, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  column->Add(new wxStaticText(&dialog, 1127, Text(7675)), 0, wxALL, 6);
  auto* models = new wxChoice(&dialog, DeviceListDlg::IDC_MODELS);
  column->Add(models, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  column->Add(Buttons(&dialog, 7257, 7004), 0, wxEXPAND | wxALL, 4);
  dialog.SetSizerAndFit(column);
  // Rebuilds the models for the current maker. A stored model index past the end selects the first
  // model: index 6 with 4 models shows model 0.
  auto fillModels = [&] {
    models->Clear();
    if (const std::vector<DeviceModel>* list = logic.Models())
      for (const DeviceModel& model : *list) models->Append(model.name);
    models->SetSelection(logic.m_nModelIndex < static_cast<int>(models->GetCount()) ? logic.m_nModelIndex : 0);
  };
  makers->SetSelection(logic.m_nMakerIndex);
  fillModels();
  makers->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) {
    if (makers->GetSelection() == wxNOT_FOUND) return;
    // The maker index is stored before fillModels, so Models() is asked with the new maker. The
    // old model index is kept and clamped there.
    logic.m_nMakerIndex = makers->GetSelection();
    fillModels();
  });
  dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
    // Both selections are stored as shown, then OnOK decides; a refusal leaves the picker open.
    logic.m_nMakerIndex = makers->GetSelection();
    logic.m_nModelIndex = models->GetSelection();
    if (logic.OnOK()) dialog.EndModal(wxID_OK);
  }, wxID_OK);
  return dialog.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}

int RunVersionNewDialog(wxWindow* parent, CVersionNewDlg& logic) {
  wxDialog dialog(parent, CVersionNewDlg::IDD, Text(2008));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(&dialog, 1115, Text(7605)), 0, wxALL, 6);
  column->Add(new wxStaticText(&dialog, 1116, Text(7042)), 0, wxLEFT | wxRIGHT, 6);
  auto* version = new wxTextCtrl(&dialog, CVersionNewDlg::IDC_VERSION, wxString(logic.m_strVersion));
  column->Add(version, 0, wxEXPAND | wxALL, 6);
  column->Add(new wxStaticText(&dialog, 1117, Text(7606)), 0, wxLEFT | wxRIGHT, 6);
  auto* description = new wxTextCtrl(&dialog, CVersionNewDlg::IDC_DESCRIPTION, wxString(logic.m_strDescription),
                                     wxDefaultPosition, wxSize(360, 80), wxTE_MULTILINE);
  column->Add(description, 1, wxEXPAND | wxALL, 6);
  column->Add(Buttons(&dialog, 7063, 7004), 0, wxEXPAND | wxALL, 4);
  dialog.SetSizerAndFit(column);
  BindOk(&dialog, logic, [&] {
    logic.m_strVersion = version->GetValue().ToStdWstring();
    logic.m_strDescription = description->GetValue().ToStdWstring();
  }, version, description);
  version->SetFocus();
  return dialog.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}

int RunScreenNewDialog(wxWindow* parent, CScreenNewDlg& logic) {
  wxDialog dialog(parent, CScreenNewDlg::IDD, Text(2009));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(&dialog, 1049, Text(7608)), 0, wxALL, 6);
  auto* name = new wxTextCtrl(&dialog, CScreenNewDlg::IDC_NAME, wxString(logic.m_strName));
  column->Add(name, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  column->Add(new wxStaticText(&dialog, 1117, Text(7606)), 0, wxALL, 6);
  auto* description = new wxTextCtrl(&dialog, CScreenNewDlg::IDC_DESCRIPTION, wxString(logic.m_strDescription),
                                     wxDefaultPosition, wxSize(360, 70), wxTE_MULTILINE);
  column->Add(description, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
  auto* kinds = new wxStaticBoxSizer(wxHORIZONTAL, &dialog, Text(7607));
  // wxRB_GROUP starts the group, so the two buttons exclude each other.
  auto* screen = new wxRadioButton(kinds->GetStaticBox(), CScreenNewDlg::IDC_SCREEN, Text(7069), wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP);
  auto* folder = new wxRadioButton(kinds->GetStaticBox(), CScreenNewDlg::IDC_FOLDER, Text(7266));
  kinds->Add(screen, 0, wxALL, 4);
  kinds->Add(folder, 0, wxALL, 4);
  (logic.m_bFolder ? folder : screen)->SetValue(true);
  screen->Bind(wxEVT_RADIOBUTTON, [&](wxCommandEvent&) { logic.OnClickScreenRadio(); });
  folder->Bind(wxEVT_RADIOBUTTON, [&](wxCommandEvent&) { logic.OnClickFolderRadio(); });
  column->Add(kinds, 0, wxEXPAND | wxALL, 6);
  column->Add(Buttons(&dialog, 7063, 7004), 0, wxEXPAND | wxALL, 4);
  dialog.SetSizerAndFit(column);
  BindOk(&dialog, logic, [&] {
    logic.m_strName = name->GetValue().ToStdWstring();
    logic.m_strDescription = description->GetValue().ToStdWstring();
  }, name, description);
  name->SetFocus();
  return dialog.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}

void RunViewerInfoDialog(wxWindow* parent, const std::wstring& address) {
  wxDialog dialog(parent, 363, wxString(), wxDefaultPosition, wxSize(420, 520));
  auto* browser = new CWebBrowser();
  const wxSize size = dialog.GetSize();
  // Sizes follow the dialog's: at 420 by 520 the browser is 412 by 448 at (1,1), and Close sits at
  // (320,456).
  browser->Create(&dialog, 1059, wxPoint(1, 1), wxSize(size.x - 8, size.y - 72));
  auto* close = new wxButton(&dialog, wxID_CANCEL, Text(7328), wxPoint(size.x - 100, size.y - 64));
  (void)close;
  // Enter does nothing; only Close ends the page.
  dialog.Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
  browser->Navigate(address);
  dialog.ShowModal();
}
