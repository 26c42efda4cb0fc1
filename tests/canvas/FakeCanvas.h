// An active canvas for tests: a screen of its own, its identity, and a
// count of what the history asked of it. Installed while it lives.
#pragma once

#include <memory>

#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "xml/ScreenData.h"

class FakeCanvas : public ActiveCanvas {
 public:
  FakeCanvas(int versionSeq, int uiSeq) : versionSeq(versionSeq), uiSeq(uiSeq) {
    screen.m_pComponentList = new CUIComponentList;
  }
  ~FakeCanvas() override {
    if (active) SetActiveCanvasSource(nullptr);
  }

  // Makes this the main window's active canvas.
  void Activate() {
    active = true;
    SetActiveCanvasSource([this] { return this; });
  }

  CScreenData* GetScreenData() override { return &screen; }
  int GetVersionSeq() const override { return versionSeq; }
  int GetUiSeq() const override { return uiSeq; }
  void SetFullScreen(BOOL value) override { fullScreen = value; }
  void RecalcLayout() override { ++relayouts; }
  void Invalidate() override { ++invalidates; }
  void PostRefreshProperty() override { ++refreshPosts; }
  void InitProperty() override { ++initProperties; }
  void RefreshProperties() override { ++refreshProperties; }
  void SetModifiedFlag(BOOL value) override {
    modified = value;
    ++modifiedMarks;
  }

  CUIComponentList& list() { return *screen.m_pComponentList; }

  CScreenData screen;
  int versionSeq;
  int uiSeq;
  bool active = false;
  BOOL fullScreen = 0;
  BOOL modified = 0;
  int relayouts = 0;
  int invalidates = 0;
  int refreshPosts = 0;
  int initProperties = 0;
  int refreshProperties = 0;
  int modifiedMarks = 0;
};
