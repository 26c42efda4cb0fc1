// One open screen for tests of what the palette and the main frame do to
// the active canvas: a real document and canvas view (480 x 800, its
// screen at client (260, 63) for a 1000 x 700 window; screen = client +
// 1000), a window that records what the view asks, and a user interface
// that answers that view as the active one and records the object combo.
// Header only: for test programs that link the canvas view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appbase/DocTemplate.h"
#include "canvas/view/VerraneView.h"
#include "document/VerraneDoc.h"
#include "platform/propertypane.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"

namespace openscreen {

struct RecordingCanvasWindow : CanvasWindow {
  void Invalidate(bool) override { ++invalidates; }
  void SetScrollSizes(int, int) override {}
  pellora::gfx::Point GetScrollPosition() const override { return scroll; }
  bool GetParentClientSize(int* w, int* h) const override {
    *w = 1000;
    *h = 700;
    return true;
  }
  void SetCursor(CanvasCursor) override {}
  void SetFocus() override { ++focuses; }
  pellora::gfx::Point ScreenToClient(pellora::gfx::Point p) const override { return {p.x - 1000, p.y - 1000}; }
  pellora::gfx::Point ClientToScreen(pellora::gfx::Point p) const override { return {p.x + 1000, p.y + 1000}; }
  bool TrackPopupMenu(const pellora::ui::Menu&, int, int) override { return true; }
  void PostMessage(UINT message) override { posted.push_back(message); }

  int invalidates = 0, focuses = 0;
  pellora::gfx::Point scroll;
  std::vector<UINT> posted;
};

struct RecordingChooser : pellora::ui::ObjectChooser {
  void RefreshComponentList() override { ++refreshes; }
  void SelectByText(const std::wstring& id) override { selected.push_back(id); }
  void SelectComponent(const std::wstring& id) override { selected.push_back(id); }
  void ResetContent() override {}
  int refreshes = 0;
  std::vector<std::wstring> selected;
};

// The user interface of these tests: the canvas below is the active one
// (while active), menus are recorded, jobs run without a window.
struct CanvasUi : RecordingUi {
  CVerraneView* GetActiveVerraneView() override { return active; }
  pellora::ui::ObjectChooser* GetObjectChooser() override { return &chooser; }
  void TrackPopupMenu(const pellora::ui::Menu& menu, int, int) override { menus.push_back(menu); }
  int RunModalJob(pellora::ui::ModalJob& job) override {
    ++jobs;
    return pellora::ui::RunModalJobWithoutWindow(job);
  }
  CVerraneView* active = nullptr;
  RecordingChooser chooser;
  std::vector<pellora::ui::Menu> menus;
  int jobs = 0;
};

// The document template with one open screen of resolution 1001 (480 x
// 800, status bar 38) in the given record, which must list it.
class OpenScreen {
 public:
  OpenScreen(CanvasUi& ui, int projectSeq = 11, int versionSeq = 22, int uiSeq = 33) {
    m_docs = std::make_unique<CDocTemplate>(
        130, [] { return std::make_unique<CVerraneDoc>(); }, [] { return std::make_unique<CVerraneView>(); });
    doc = static_cast<CVerraneDoc*>(m_docs->OpenDocumentFile());
    doc->SetScreenInfo(0, versionSeq, projectSeq, uiSeq, 0, L"0.1", L"Main");
    doc->m_nProjectSeq = projectSeq;
    doc->SetResolution(1001);
    view = static_cast<CVerraneView*>(doc->GetView());
    view->SetWindow(&window);
    view->UpdateDeviceSize();
    view->RecalcLayout();
    ui.active = view;
  }
  CUIComponentList& list() { return *doc->m_pComponentList; }

  RecordingCanvasWindow window;
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;

 private:
  std::unique_ptr<CDocTemplate> m_docs;
};

// The resolution the open screen uses, for a record that has none.
inline void AddPhoneResolution(CDBManager& db) {
  for (const DBResolutionInfo& r : db.m_resolutions)
    if (r.resolutionCode == 1001) return;
  db.m_resolutions.push_back(DBResolutionInfo{1001, 480, 800, 38, "Phone"});
}

}  // namespace openscreen
