// Recording fakes of the main frame's window, status bar, ribbon and
// active canvas.
#pragma once

#include <string>
#include <vector>

#include "shell/core/MainFrame.h"

namespace frame_test {

using namespace pellora::shell;

struct RibbonRecorder : RibbonTarget {
  struct Entry {
    std::string kind;  // "category", "panel", "button"
    std::wstring text;
    UINT id = 0;
    int image = 0;
    bool toggle = false;
  };
  bool AddCategory(const std::wstring& name, int small, int large) override;
  bool AddPanel(const std::wstring& name) override;
  bool AddButton(UINT id, const std::wstring& text, int image, bool toggle) override;

  std::vector<Entry> entries;
  int smallImages = 0, largeImages = 0;
  bool failCategory = false;
  int failPanel = -1;  // index of the panel that fails
  int panels = 0;
};

struct FakeStatusBar : StatusBarTarget {
  bool AddMessagePane(UINT id, const std::wstring& text) override;
  bool AddProgressBar(UINT id, int width, int height, int lower, int upper, bool infinite) override;
  bool AddZoomLabel(UINT id, const std::wstring& text, const std::wstring& widthText) override;
  bool AddZoomSlider(UINT id, int width, int lower, int upper, int position) override;
  void SetZoomLabel(const std::wstring& text) override { label = text; }
  int GetSliderPos() const override { return slider; }
  void SetSliderPos(int position) override { slider = position; }

  std::vector<std::wstring> elements;
  std::wstring label;
  int slider = 0, lower = -1, upper = -1;
};

struct FakeCanvas : FrameCanvas {
  bool HasDocument() const override { return hasDocument; }
  bool IsDocumentModified() const override { return modified; }
  void SaveNotMessageBoxModified() override { calls.push_back("save"); }
  void SetDocumentZoom(int percent) override { zoom = percent; calls.push_back("zoom"); }
  void UpdateDocumentTitle() override { calls.push_back("title"); }
  void RecalcLayout() override { calls.push_back("layout"); }
  bool HasScrollBar(ScrollBar bar) const override { return bar == ScrollBar::Horizontal ? hasH : hasV; }
  bool GetScrollInfo(ScrollBar bar, ScrollInfo* info) const override;
  bool SetScrollPos(ScrollBar bar, int position) override;
  void RepaintNow() override { calls.push_back("repaint"); }
  void FlipGridVisible() override { calls.push_back("grid"); }
  void SaveGridSettings() override { calls.push_back("savegrid"); }
  void InitProperty() override { calls.push_back("property"); }
  bool ConfirmTemplateReplace(int seq) override {
    calls.push_back("confirm " + std::to_string(seq));
    return replaceAnswer;
  }
  bool ApplyTemplate(int seq, const std::wstring& pkg) override;

  bool replaceAnswer = true;  // the user's answer when a template would replace the screen
  bool hasDocument = true, modified = false, hasH = false, hasV = false, scrollInfoFails = false;
  int zoom = 100;
  ScrollInfo h, v;
  std::vector<std::string> calls;
  int appliedSeq = 0;
  std::wstring appliedPackage;
};

struct FakeWindow : MainFrameWindow {
  void RaiseToForeground() override { steps.push_back("raise"); }
  void SetFrameIcon(int id) override { steps.push_back("icon " + std::to_string(id)); }
  bool CreateScreenArea() override { steps.push_back("screens"); return true; }
  RibbonTarget* CreateRibbon() override { steps.push_back("ribbon"); return noRibbon ? nullptr : &ribbon; }
  bool CreateHistoryDialog() override { steps.push_back("history"); return true; }
  StatusBarTarget* CreateRibbonStatusBar() override { steps.push_back("status"); return &status; }
  bool CreatePane(const PaneSpec& pane) override;
  void SetPaneIcon(int index, int id) override { steps.push_back("pane icon " + std::to_string(id)); }
  void DockPanes() override { steps.push_back("dock"); }
  void SetTitle(const std::wstring& t) override { title = t; steps.push_back("title"); }
  void ShowPane(int index, bool show, bool activate) override;
  void PostTogglePane(int index) override { posted.push_back(index); }
  void ApplyLook(LookScheme scheme) override { looks.push_back(scheme); }
  FrameCanvas* GetActiveCanvas() override { return canvas; }

  RibbonRecorder ribbon;
  FakeStatusBar status;
  FrameCanvas* canvas = nullptr;
  bool noRibbon = false;
  int failPaneIndex = -1;
  std::vector<std::string> steps;
  std::vector<std::string> shows;  // "0+" shown, "0-" hidden, "!" activated
  std::vector<int> posted;
  std::vector<LookScheme> looks;
  std::wstring title;
};

}  // namespace frame_test
