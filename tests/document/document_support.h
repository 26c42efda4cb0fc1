// What the document tests share: a window seam that records what the
// document asks of it, an active canvas over a document, and a new screen
// document of a fixed identity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/ActiveCanvas.h"
#include "document/DocumentUi.h"
#include "document/VerraneDoc.h"

namespace doctest {

constexpr int kApp = 11;
constexpr int kAppIndex = 0;
constexpr int kVersion = 22;
constexpr int kScreen = 33;
constexpr int kResolution = 1001;

// Installed while it lives.
class RecordingDocumentUi : public DocumentUi {
 public:
  struct WorkManagerCall {
    int projectIndex, versionSeq, uiSeq;
    BYTE oneComponent;
    std::wstring componentId;
  };
  RecordingDocumentUi() { SetDocumentUi(this); }
  ~RecordingDocumentUi() override { SetDocumentUi(nullptr); }

  int GetSelectedTreeSeq() override { return selectedSeq; }
  int GetSelectedResolution() override { return selectedResolution; }
  void RunWorkManager(int projectIndex, int versionSeq, int uiSeq, BYTE oneComponent,
                      const std::wstring& componentId) override {
    workManager.push_back({projectIndex, versionSeq, uiSeq, oneComponent, componentId});
  }
  void RunSelectBoxValue(int kind, CUIComponent* component) override { selectBox.push_back(kind); }
  void RunSetPopupComponent(CUIComponent* component) override { popups.push_back(component); }
  void OnTitleChanged(CDocument& document) override { titles.push_back(document.GetTitle()); }

  int selectedSeq = -1;
  int selectedResolution = 0;
  std::vector<WorkManagerCall> workManager;
  std::vector<int> selectBox;
  std::vector<CUIComponent*> popups;
  std::vector<std::wstring> titles;
};

// The active canvas of one document, counting what it is asked; installed
// while it lives.
class DocumentCanvas : public ActiveCanvas {
 public:
  explicit DocumentCanvas(CVerraneDoc& document) : document(document) {
    SetActiveCanvasSource([this] { return this; });
  }
  ~DocumentCanvas() override { SetActiveCanvasSource(nullptr); }

  CScreenData* GetScreenData() override { return &document; }
  int GetVersionSeq() const override { return document.m_nVersionSeq; }
  int GetUiSeq() const override { return document.m_nUISeq; }
  void SetFullScreen(BOOL) override {}
  void RecalcLayout() override {}
  void Invalidate() override { ++invalidates; }
  void PostRefreshProperty() override { ++refreshPosts; }
  void InitProperty() override { ++initProperties; }
  void RefreshProperties() override { ++refreshProperties; }
  void SetModifiedFlag(BOOL modified) override { document.SetModifiedFlag(modified); }
  void ChangeComponentImage(CUIComponent*, int changeCode, const std::wstring& name) override {
    imageChanges.push_back(std::to_wstring(changeCode) + L" " + name);
  }

  CVerraneDoc& document;
  std::vector<std::wstring> imageChanges;  // "<change code> <image name>", in order
  int refreshPosts = 0;
  int invalidates = 0;
  int initProperties = 0;
  int refreshProperties = 0;
};

// A new document (OnNewDocument run) of screen "Main", 320 x 480, with the
// identity above and a list of that size.
std::unique_ptr<CVerraneDoc> NewScreenDocument(const std::wstring& name = L"Main");
// A component of that kind added on top of the document's list.
CUIComponent* AddComponent(CVerraneDoc& document, int kind, int x = 10, int y = 20);
// The document's text as the parser writes it.
std::wstring ScreenText(CVerraneDoc& document);

}  // namespace doctest
