// The designer around one canvas, for the benchmarks that drive it: the
// canvas is the active one (for the history's undo and for the follow-up
// after each paint), the object combo's core lists its IDs as the
// properties pane's does, the property grid's rows are built without a
// window, the left Ctrl key is held when asked, and the clipboard keeps its
// blocks in memory. Installed while it lives.
// Header only: for programs that link the panes' core.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/view/VerraneView.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "panes/core/ObjectComboBox.h"
#include "panes/core/PropertyCtrl.h"
#include "platform/ui.h"
#include "tests/support/ComboOnView.h"

namespace benchui {

class ActiveScreenUi : public pellora::ui::UserInterface {
 public:
  explicit ActiveScreenUi(CVerraneView* view) : m_view(view), m_comboCanvas(view) {
    m_previous = pellora::ui::GetUserInterface();
    pellora::ui::SetUserInterface(this);
    SetActiveCanvasSource([this] { return static_cast<ActiveCanvas*>(m_view); });
    combo.SetCanvasSource([this] { return &m_comboCanvas; });
  }
  ~ActiveScreenUi() override {
    combo.SetCanvasSource(nullptr);
    SetActiveCanvasSource(nullptr);
    pellora::ui::SetUserInterface(m_previous);
  }
  ActiveScreenUi(const ActiveScreenUi&) = delete;
  ActiveScreenUi& operator=(const ActiveScreenUi&) = delete;

  int MessageBox(const std::wstring&, const std::wstring&, UINT) override { return pellora::ui::IDOK; }
  bool IsLeftControlDown() override { return leftControl; }
  CVerraneView* GetActiveVerraneView() override { return m_view; }
  pellora::ui::PropertyGrid* GetPropertyGrid() override { return &grid; }
  pellora::ui::ObjectChooser* GetObjectChooser() override { return &combo; }

  void EmptyClipboard() override { clipboard.clear(); }
  bool PutClipboardBlocks(const std::vector<pellora::ui::ClipboardBlock>& blocks) override {
    clipboard = blocks;
    return true;
  }
  std::vector<std::string> ListClipboardFormats() override {
    std::vector<std::string> names;
    for (const pellora::ui::ClipboardBlock& b : clipboard) names.push_back(b.name);
    return names;
  }
  bool ReadClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes) override {
    for (const pellora::ui::ClipboardBlock& b : clipboard) {
      if (b.name != name) continue;
      *bytes = b.bytes;
      return true;
    }
    return false;
  }

  CObjectComboBox combo;
  CPropertyCtrl grid;
  bool leftControl = false;
  std::vector<pellora::ui::ClipboardBlock> clipboard;

 private:
  CVerraneView* m_view;
  canvastest::ComboOnView m_comboCanvas;
  pellora::ui::UserInterface* m_previous = nullptr;
};

}  // namespace benchui
