// The status bar: a message pane, a progress bar, and at its right end the
// zoom of the active screen as a label and a slider.
#pragma once

#include <string>

#include "appbase/CommandIds.h"
#include "platform/wintypes.h"

namespace pellora::shell {

// The bar as the status bar fills and drives it; the wx status bar and the
// tests' fake implement it.
class StatusBarTarget {
 public:
  virtual ~StatusBarTarget() = default;
  virtual bool AddMessagePane(UINT id, const std::wstring& text) = 0;
  virtual bool AddProgressBar(UINT id, int width, int height, int lower, int upper, bool infinite) = 0;
  // The label's width is that of widthText.
  virtual bool AddZoomLabel(UINT id, const std::wstring& text, const std::wstring& widthText) = 0;
  // With zoom buttons (− and +) that step by 10.
  virtual bool AddZoomSlider(UINT id, int width, int lower, int upper, int position) = 0;

  virtual void SetZoomLabel(const std::wstring& text) = 0;
  virtual int GetSliderPos() const = 0;
  virtual void SetSliderPos(int position) = 0;
};

class CRibbonStatusBar {
 public:
  // Adds the four elements to the bar (not owned); FALSE when one cannot
  // be added.
  BOOL Create(StatusBarTarget* bar);
  bool HasSlider() const { return m_bar != nullptr; }

  // The zoom label's text.
  void SetZoomText(const std::wstring& text);
  int GetSliderPos() const;
  void SetSliderPos(int position);

 private:
  StatusBarTarget* m_bar = nullptr;
};

}  // namespace pellora::shell
