/*
 * Defines the wx property classes behind the grid's number, spin, colour and button rows, each
 * storing its value as text. Two custom editors put spin arrows or a labelled button beside the
 * text control. The editors are registered once into globals that the rows return from
 * DoGetEditorClass, so RegisterPropertyRowEditors has to run before those rows are edited.
 * StringToValue normalises typed text through the shared number and colour parsers and reports a
 * change only when the result differs. The spin arrows step and commit the text themselves, while
 * button clicks reach the row's OnEvent.
 */
#include "panes/gui/PropertyRowProperties.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dc.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>
#include <wx/control.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "platform/text/TextFunctions.h"
#include "panes/core/TypedValues.h"

namespace {

wxString NumberText(int value) { return wxString::Format(wxS("%d"), value); }

// Stores text in variant when it differs; true then, as wx expects.
bool StoreWhenChanged(wxVariant& variant, const wxString& text) {
  // A string variant already holding the same text reports no change, so retyping the shown value
  // leaves the row untouched.
  if (!variant.IsNull() && variant.GetType() == wxS("string") && variant.GetString() == text) return false;
  variant = text;
  return true;
}

// Two arrows, one above the other, as high as a row: GTK's own spin
// button cannot be made that small. A click on the upper half sends
// wxEVT_SPIN_UP, on the lower half wxEVT_SPIN_DOWN.
class SpinArrows : public wxControl {
 public:
  SpinArrows(wxWindow* parent, const wxPoint& pos, const wxSize& size)
      : wxControl(parent, wxID_ANY, pos, size, wxBORDER_NONE) {
    // The paint handler clears the whole area itself, so wx does not erase the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SpinArrows::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &SpinArrows::OnLeftDown, this);
    // Quick clicks are steps too, not a double click.
    Bind(wxEVT_LEFT_DCLICK, &SpinArrows::OnLeftDown, this);
  }
  // Only a size hint; CreateControls sets the real size.
  wxSize DoGetBestSize() const override { return wxSize(16, 16); }

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    // The divider line marks the same middle that OnLeftDown uses to split up from down.
    dc.DrawLine(0, size.y / 2, size.x, size.y / 2);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The triangle half-width is a third of the smaller of the width and the half-height, at least
    // 2; e.g. 16 x 20 gives min(16,10)/3 = 3.
    const int cx = size.x / 2, half = std::max(2, std::min(size.x, size.y / 2) / 3);
    const int upY = size.y / 4, downY = size.y * 3 / 4;
    const wxPoint up[] = {{cx - half, upY + half / 2}, {cx + half, upY + half / 2}, {cx, upY - half / 2}};
    const wxPoint down[] = {{cx - half, downY - half / 2}, {cx + half, downY - half / 2}, {cx, downY + half / 2}};
    dc.DrawPolygon(3, up);
    dc.DrawPolygon(3, down);
  }
  void OnLeftDown(wxMouseEvent& mouse) {
    // Points above the middle step up; e.g. with height 20, y 9 sends up and y 10 sends down.
    wxSpinEvent event(mouse.GetY() < GetClientSize().y / 2 ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
    event.SetEventObject(this);
    // Processed on this window, where the editor binds its step handler.
    ProcessWindowEvent(event);
  }
};

// A text control with spin arrows on its right; the row's limits are
// applied here.
class SpinNumberEditor : public wxPGTextCtrlEditor {
 public:
  wxString GetName() const override { return wxS("PelloraSpinNumber"); }

  wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                const wxSize& size) const override {
    // The arrows take up to 16 pixels but never more than half the cell; e.g. a 24 pixel cell
    // gives 12.
    const int width = std::min(16, size.x / 2);
    auto* spin = new SpinArrows(grid->GetPanel(), wxPoint(pos.x + size.x - width, pos.y), wxSize(width, size.y));
    // The arrows are passed as the text control's secondary window.
    wxWindow* text = grid->GenerateEditorTextCtrl(pos, wxSize(size.x - width, size.y),
                                                  property->GetValueAsString(), spin);
    // The grid passes no spin events to its editors: the arrows' own
    // handlers step the text and commit it as Enter would.
    auto step = [grid, property, text](wxSpinEvent& event) {
      auto* row = dynamic_cast<SpinNumberRowProperty*>(property);
      auto* edit = dynamic_cast<wxTextCtrl*>(text);
      // Nothing happens for a row of another kind, or when this row is no longer selected.
      if (!row || !edit || grid->GetSelection() != property) return;
      // The text currently in the control is stepped, so uncommitted typing counts.
      const int value = ParseTypedNumber(edit->GetValue().ToStdWstring());
      const bool up = event.GetEventType() == wxEVT_SPIN_UP;
      // SpinStep takes the maximum before the minimum, in the same order as the row's constructor.
      edit->ChangeValue(NumberText(SpinStep(value, row->Maximum(), row->Minimum(), up)));
      // Marking the editor modified before the commit makes the grid take the new text, as Enter
      // would.
      grid->EditorsValueWasModified();
      grid->CommitChangesFromEditor();
    };
    spin->Bind(wxEVT_SPIN_UP, step);
    spin->Bind(wxEVT_SPIN_DOWN, step);
    return wxPGWindowList(text, spin);
  }

};

// A text control with a labelled button on its right; the property handles
// the button.
class LabelledButtonEditor : public wxPGTextCtrlEditor {
 public:
  wxString GetName() const override { return wxS("PelloraLabelledButton"); }

  wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                const wxSize& size) const override {
    // A row that is not a LabelledButtonRow gets a "..." button and typable text.
    const auto* row = dynamic_cast<const LabelledButtonRow*>(property);
    auto* button = new wxButton(grid->GetPanel(), wxID_ANY, row ? row->ButtonLabel() : wxString(wxS("...")), pos,
                                wxDefaultSize, wxBU_EXACTFIT);
    // The button takes its best width, at least the row height and at most half the cell; e.g.
    // best 30, height 22 and cell 200 give 30.
    const int width = std::min(std::max(button->GetBestSize().x, size.y), size.x / 2);
    button->SetSize(pos.x + size.x - width, pos.y, width, size.y);
    // Read-only only when the row says its text cannot be typed.
    const long style = row && !row->IsTextTypable() ? wxTE_READONLY : 0;
    wxWindow* text = grid->GenerateEditorTextCtrl(pos, wxSize(size.x - width, size.y),
                                                  property->GetValueAsString(), button, style);
    return wxPGWindowList(text, button);
  }
};

// Set once by RegisterPropertyRowEditors and then returned by the rows' DoGetEditorClass.
wxPGEditor* g_spinEditor = nullptr;
wxPGEditor* g_buttonEditor = nullptr;

}  // namespace

void RegisterPropertyRowEditors() {
  // The null checks keep a second call from registering another editor.
  if (!g_spinEditor) g_spinEditor = wxPropertyGrid::RegisterEditorClass(new SpinNumberEditor);
  if (!g_buttonEditor) g_buttonEditor = wxPropertyGrid::RegisterEditorClass(new LabelledButtonEditor);
}

NumberRowProperty::NumberRowProperty(const wxString& label, const wxString& name, int value)
    : wxStringProperty(label, name, NumberText(value)) {}

bool NumberRowProperty::StringToValue(wxVariant& variant, const wxString& text, int) const {
  // Typed text is parsed and stored back as plain number text, so the row shows the number as
  // NumberText formats it.
  return StoreWhenChanged(variant, NumberText(ParseTypedNumber(text.ToStdWstring())));
}

SpinNumberRowProperty::SpinNumberRowProperty(const wxString& label, const wxString& name, int value, int maximum,
                                             int minimum)
    : NumberRowProperty(label, name, value), m_nMaximum(maximum), m_nMinimum(minimum) {}

const wxPGEditor* SpinNumberRowProperty::DoGetEditorClass() const { return g_spinEditor; }

ColourRowProperty::ColourRowProperty(const wxString& label, const wxString& name, COLORREF color, bool typable)
    : wxStringProperty(label, name, wxString(ColorToHex(color))), m_bTypable(typable) {
  // Asks the grid to reserve image room for the swatch that OnCustomPaint draws.
  ChangeFlag(wxPG_PROP_CUSTOMIMAGE, true);
}

bool ColourRowProperty::StringToValue(wxVariant& variant, const wxString& text, int) const {
  // The text goes through HexToColor and back, so the stored text is always ColorToHex output.
  return StoreWhenChanged(variant, wxString(ColorToHex(HexToColor(text.ToStdWstring()))));
}

const wxPGEditor* ColourRowProperty::DoGetEditorClass() const { return g_buttonEditor; }

wxSize ColourRowProperty::OnMeasureImage(int) const { return wxPG_DEFAULT_IMAGE_SIZE; }

void ColourRowProperty::OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData&) {
  // The swatch is read from the row's text, so it follows typed and picked values alike.
  const COLORREF color = HexToColor(GetValueAsString().ToStdWstring());
  dc.SetBrush(wxBrush(wxColour(GetRValue(color), GetGValue(color), GetBValue(color))));
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(rect);
}

bool ColourRowProperty::OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) {
  // Only the editor's button opens the dialog; any other event returns false.
  if (!grid->IsMainButtonEvent(event)) return false;
  const COLORREF color = HexToColor(GetValueAsString().ToStdWstring());
  wxColourData data;
  data.SetColour(wxColour(GetRValue(color), GetGValue(color), GetBValue(color)));
  wxColourDialog dialog(grid, &data);
  // Cancel leaves the value unchanged and reports no change.
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxColour chosen = dialog.GetColourData().GetColour();
  // The chosen colour is stored as hex text; returning true tells the grid the value changed.
  SetValueInEvent(wxVariant(wxString(ColorToHex(RGB(chosen.Red(), chosen.Green(), chosen.Blue())))));
  return true;
}

wxString ColourRowProperty::ButtonLabel() const { return wxS("Other.."); }

ButtonRowProperty::ButtonRowProperty(const wxString& label, const wxString& name, const wxString& value,
                                     std::function<void()> onClick)
    : wxStringProperty(label, name, value), m_onClick(std::move(onClick)) {}

const wxPGEditor* ButtonRowProperty::DoGetEditorClass() const { return g_buttonEditor; }

bool ButtonRowProperty::OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) {
  if (!grid->IsMainButtonEvent(event)) return false;
  // The editor may rebuild the grid; by then this row's event is over.
  if (m_onClick) grid->CallAfter(m_onClick);
  // The click changes no value itself, so the grid is told nothing changed.
  return false;
}
