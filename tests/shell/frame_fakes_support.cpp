#include "tests/shell/frame_fakes_support.h"

namespace frame_test {

bool RibbonRecorder::AddCategory(const std::wstring& name, int small, int large) {
  if (failCategory) return false;
  smallImages = small;
  largeImages = large;
  entries.push_back({"category", name});
  return true;
}

bool RibbonRecorder::AddPanel(const std::wstring& name) {
  if (panels++ == failPanel) return false;
  entries.push_back({"panel", name});
  return true;
}

bool RibbonRecorder::AddButton(UINT id, const std::wstring& text, int image, bool toggle) {
  entries.push_back({"button", text, id, image, toggle});
  return true;
}

bool FakeStatusBar::AddMessagePane(UINT id, const std::wstring& text) {
  elements.push_back(std::to_wstring(id) + L" pane " + text);
  return true;
}
bool FakeStatusBar::AddProgressBar(UINT id, int width, int height, int lo, int up, bool infinite) {
  elements.push_back(std::to_wstring(id) + L" progress " + std::to_wstring(width) + L"x" + std::to_wstring(height) +
                     L" " + std::to_wstring(lo) + L"-" + std::to_wstring(up) + (infinite ? L" infinite" : L""));
  return true;
}
bool FakeStatusBar::AddZoomLabel(UINT id, const std::wstring& text, const std::wstring& widthText) {
  label = text;
  elements.push_back(std::to_wstring(id) + L" label " + text + L" for " + widthText);
  return true;
}
bool FakeStatusBar::AddZoomSlider(UINT id, int width, int lo, int up, int position) {
  lower = lo;
  upper = up;
  slider = position;
  elements.push_back(std::to_wstring(id) + L" slider " + std::to_wstring(width) + L" " + std::to_wstring(lo) + L"-" +
                     std::to_wstring(up) + L" at " + std::to_wstring(position));
  return true;
}

bool FakeCanvas::GetScrollInfo(ScrollBar bar, ScrollInfo* info) const {
  if (scrollInfoFails) return false;
  *info = bar == ScrollBar::Horizontal ? h : v;
  return true;
}

bool FakeCanvas::SetScrollPos(ScrollBar bar, int position) {
  (bar == ScrollBar::Horizontal ? h : v).position = position;
  calls.push_back(bar == ScrollBar::Horizontal ? "hscroll" : "vscroll");
  return true;
}

bool FakeCanvas::ApplyTemplate(int seq, const std::wstring& pkg) {
  appliedSeq = seq;
  appliedPackage = pkg;
  return true;
}

bool FakeWindow::CreatePane(const PaneSpec& pane) {
  steps.push_back("pane " + std::to_string(pane.controlId));
  return pane.index != failPaneIndex;
}

void FakeWindow::ShowPane(int index, bool show, bool activate) {
  shows.push_back(std::to_string(index) + (show ? "+" : "-") + (activate ? "!" : ""));
}

}  // namespace frame_test
