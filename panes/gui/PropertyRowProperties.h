// The wx rows behind the grid's own kinds. Every row holds its value as the
// text it shows; the grid's core reads that text back after an edit.
//   number rows   typed text is kept as the number wcstol reads from it
//   spin rows     the same, with arrows that step within the row's limits
//   colour rows   "RRGGBB" with a swatch, and a button "Other.." that opens
//                 the colour dialog; typed only where the row allows it
//   button rows   read-only text with a button that runs the row's editor
#pragma once

#include <wx/propgrid/props.h>

#include <functional>

#include "platform/wintypes.h"

class CPropertyData;

// A row's text control with a labelled button on its right.
class LabelledButtonRow {
 public:
  virtual ~LabelledButtonRow() = default;
  virtual wxString ButtonLabel() const = 0;
  virtual bool IsTextTypable() const = 0;
};

class NumberRowProperty : public wxStringProperty {
 public:
  NumberRowProperty(const wxString& label, const wxString& name, int value);
  bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
};

class SpinNumberRowProperty : public NumberRowProperty {
 public:
  SpinNumberRowProperty(const wxString& label, const wxString& name, int value, int maximum, int minimum);
  const wxPGEditor* DoGetEditorClass() const override;
  int Maximum() const { return m_nMaximum; }
  int Minimum() const { return m_nMinimum; }

 private:
  int m_nMaximum;
  int m_nMinimum;
};

class ColourRowProperty : public wxStringProperty, public LabelledButtonRow {
 public:
  ColourRowProperty(const wxString& label, const wxString& name, COLORREF color, bool typable);
  bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
  const wxPGEditor* DoGetEditorClass() const override;
  wxSize OnMeasureImage(int item = -1) const override;
  void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData) override;
  bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
  wxString ButtonLabel() const override;
  bool IsTextTypable() const override { return m_bTypable; }

 private:
  bool m_bTypable;
};

class ButtonRowProperty : public wxStringProperty, public LabelledButtonRow {
 public:
  // onClick runs after the button's event has returned.
  ButtonRowProperty(const wxString& label, const wxString& name, const wxString& value,
                    std::function<void()> onClick);
  const wxPGEditor* DoGetEditorClass() const override;
  bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
  wxString ButtonLabel() const override { return wxS("..."); }
  bool IsTextTypable() const override { return false; }

 private:
  std::function<void()> m_onClick;
};

// Registers the editors above with wx; safe to call more than once.
void RegisterPropertyRowEditors();
