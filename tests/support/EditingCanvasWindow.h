// A recording canvas window that makes the in-place editor, and the editor
// it makes: what is typed into it is set by the caller.
#pragma once

#include <string>

#include "canvas/view/CanvasWindow.h"
#include "tests/support/CanvasTestBed.h"

struct RecordingTextEditor : CanvasTextEditor {
  void SetText(const std::wstring& t) override { text = t; }
  std::wstring GetText() const override { return text; }
  void Show(const pellora::gfx::Rect& r) override {
    rect = r;
    shown = true;
  }
  void Hide() override { shown = false; }
  bool IsShown() const override { return shown; }
  void FocusAndSelectAll() override { ++focused; }
  std::wstring text;
  pellora::gfx::Rect rect;
  bool shown = false;
  int focused = 0;
};

// The recording window that makes the in-place editor.
struct EditingWindow : canvastest::RecordingCanvasWindow {
  CanvasTextEditor* CreateTextEditor(int id) override {
    editorId = id;
    ++editorsMade;
    return &editor;
  }
  int editorId = 0, editorsMade = 0;
  RecordingTextEditor editor;
};
