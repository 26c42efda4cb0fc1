// The main window's status bar: message pane, progress bar, zoom label and
// the zoom slider between its − and + buttons.
#pragma once

#include <functional>

#include <wx/statusbr.h>

#include "shell/core/RibbonStatusBar.h"

class wxButton;
class wxGauge;
class wxSlider;

class MainFrameStatusBar : public wxStatusBar, public pellora::shell::StatusBarTarget {
 public:
  // onZoom runs the zoom command after the slider or a zoom button moved.
  MainFrameStatusBar(wxWindow* parent, std::function<void()> onZoom);

  bool AddMessagePane(UINT id, const std::wstring& text) override;
  bool AddProgressBar(UINT id, int width, int height, int lower, int upper, bool infinite) override;
  bool AddZoomLabel(UINT id, const std::wstring& text, const std::wstring& widthText) override;
  bool AddZoomSlider(UINT id, int width, int lower, int upper, int position) override;
  void SetZoomLabel(const std::wstring& text) override;
  int GetSliderPos() const override;
  void SetSliderPos(int position) override;

  wxSlider* GetSlider() const { return m_slider; }
  wxButton* GetZoomOutButton() const { return m_minus; }
  wxButton* GetZoomInButton() const { return m_plus; }
  wxGauge* GetGauge() const { return m_gauge; }

 protected:
  // Every field but the message pane, which keeps the text it was added with.
  void DoUpdateStatusText(int field) override;

 private:
  enum Field { kMessage, kProgress, kZoom, kMinus, kSlider, kPlus, kFieldCount };
  void ApplyFields();
  void PlaceControls();
  void StepZoom(int step);
  // The slider laid out again for its value.
  void LayOutKnob();

  std::function<void()> m_onZoom;
  wxString m_message;
  int m_widths[kFieldCount] = {-1, 0, 0, 0, 0, 0};
  wxGauge* m_gauge = nullptr;
  wxSlider* m_slider = nullptr;
  wxButton* m_minus = nullptr;
  wxButton* m_plus = nullptr;
};
