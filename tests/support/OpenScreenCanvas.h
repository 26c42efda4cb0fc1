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
#include "tests/support/CanvasTestBed.h"
#include "tests/support/RecordingUi.h"

namespace openscreen {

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
    m_docs = canvastest::MakeScreenTemplate();
    doc = canvastest::OpenScreenDocument(*m_docs);
    doc->SetScreenInfo(0, versionSeq, projectSeq, uiSeq, 0, L"0.1", L"Main");
    doc->m_nProjectSeq = projectSeq;
    doc->SetResolution(1001);
    view = canvastest::ViewOf(doc);
    canvastest::ShowInWindow(view, &window);
    ui.active = view;
  }
  CUIComponentList& list() { return *doc->m_pComponentList; }

  canvastest::RecordingCanvasWindow window{{1000, 700}, 1000};
  CVerraneDoc* doc = nullptr;
  CVerraneView* view = nullptr;

 private:
  std::unique_ptr<CDocTemplate> m_docs;
};

// The resolution the open screen uses, for a record that has none.
using canvastest::AddPhoneResolution;

}  // namespace openscreen
