#include "shell/gui/MainFrameStatusBar.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/slider.h>

#include <gtk/gtk.h>

namespace {
constexpr int kZoomStep = 10;
constexpr int kButtonWidth = 28;
constexpr int kMinHeight = 29;
}  // namespace

MainFrameStatusBar::MainFrameStatusBar(wxWindow* parent, std::function<void()> onZoom)
    : wxStatusBar(parent, wxID_ANY, wxSTB_DEFAULT_STYLE), m_onZoom(std::move(onZoom)) {
  SetMinHeight(kMinHeight);
  ApplyFields();
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    PlaceControls();
    event.Skip();
  });
}

void MainFrameStatusBar::ApplyFields() {
  SetFieldsCount(kFieldCount, m_widths);
  PlaceControls();
}

void MainFrameStatusBar::PlaceControls() {
  auto place = [this](wxWindow* control, int field) {
    if (!control) return;
    wxRect r;
    // Before the bar has its size the fields have none.
    if (!GetFieldRect(field, r) || r.width <= 0 || r.height <= 0) return;
    // From the control's own wish each time: a height cut once to a small
    // field would otherwise stay cut, and GTK would keep drawing the knob
    // where it was.
    const wxSize size(control->GetSize().GetWidth(), control->GetBestSize().GetHeight());
    const int height = std::min(size.GetHeight(), r.height);
    control->SetSize(r.x + std::max(0, (r.width - size.GetWidth()) / 2), r.y + (r.height - height) / 2, size.GetWidth(),
                     height);
  };
  place(m_gauge, kProgress);
  place(m_minus, kMinus);
  place(m_slider, kSlider);
  place(m_plus, kPlus);
}

bool MainFrameStatusBar::AddMessagePane(UINT, const std::wstring& text) {
  m_message = wxString(text);
  wxStatusBar::SetStatusText(m_message, kMessage);
  return true;
}

void MainFrameStatusBar::DoUpdateStatusText(int field) {
  // The message pane keeps its text: the frame's help texts and the
  // property grid's descriptions would otherwise take its place.
  if (field == kMessage && !m_message.empty() && GetStatusText(kMessage) != m_message) {
    SetStatusText(m_message, kMessage);
    return;
  }
  wxStatusBar::DoUpdateStatusText(field);
}

bool MainFrameStatusBar::AddProgressBar(UINT id, int width, int height, int lower, int upper, bool infinite) {
  m_gauge = new wxGauge(this, static_cast<int>(id), upper - lower, wxDefaultPosition, wxSize(width, height));
  // Nothing moves it later: it stays empty while no job runs.
  (void)infinite;
  m_gauge->SetValue(0);
  m_widths[kProgress] = width + 6;
  ApplyFields();
  return true;
}

bool MainFrameStatusBar::AddZoomLabel(UINT, const std::wstring& text, const std::wstring& widthText) {
  m_widths[kZoom] = GetTextExtent(wxString(widthText)).GetWidth() + 12;
  ApplyFields();
  SetStatusText(wxString(text), kZoom);
  return true;
}

bool MainFrameStatusBar::AddZoomSlider(UINT id, int width, int lower, int upper, int position) {
  m_minus = new wxButton(this, wxID_ANY, wxString::FromUTF8("\xE2\x88\x92"), wxDefaultPosition, wxSize(kButtonWidth, -1),
                         wxBU_EXACTFIT);
  m_slider = new wxSlider(this, static_cast<int>(id), position, lower, upper, wxDefaultPosition, wxSize(width, -1));
  m_plus = new wxButton(this, wxID_ANY, "+", wxDefaultPosition, wxSize(kButtonWidth, -1), wxBU_EXACTFIT);
  m_minus->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StepZoom(-kZoomStep); });
  m_plus->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StepZoom(kZoomStep); });
  m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
    LayOutKnob();
    if (m_onZoom) m_onZoom();
  });
  // Room for the fields' borders around each control.
  m_widths[kMinus] = kButtonWidth + 6;
  m_widths[kSlider] = width + 6;
  m_widths[kPlus] = kButtonWidth + 6;
  // The bar is as tall as GTK needs to draw the slider: a slider given less
  // keeps its knob where it was drawn last.
  SetMinHeight(std::max(kMinHeight, m_slider->GetBestSize().GetHeight() + 2 * GetBorderY() + 2));
  ApplyFields();
  return true;
}

void MainFrameStatusBar::StepZoom(int step) {
  if (!m_slider) return;
  SetSliderPos(std::clamp(m_slider->GetValue() + step, m_slider->GetMin(), m_slider->GetMax()));
  if (m_onZoom) m_onZoom();
}

void MainFrameStatusBar::LayOutKnob() {
  // GTK draws the knob where the slider was last laid out, and a new value
  // alone does not lay it out again (the bar's own layout has not changed):
  // laid out here at its place, the knob stands at the value.
  auto* widget = GTK_WIDGET(m_slider->GetHandle());
  GtkAllocation place;
  gtk_widget_get_allocation(widget, &place);
  if (place.width <= 1 || place.height <= 1) return;
  gtk_widget_queue_allocate(widget);
  gtk_widget_size_allocate(widget, &place);
  m_slider->Refresh();
}

void MainFrameStatusBar::SetZoomLabel(const std::wstring& text) { SetStatusText(wxString(text), kZoom); }

int MainFrameStatusBar::GetSliderPos() const { return m_slider ? m_slider->GetValue() : 100; }

void MainFrameStatusBar::SetSliderPos(int position) {
  if (!m_slider) return;
  m_slider->SetValue(position);
  LayOutKnob();
}
