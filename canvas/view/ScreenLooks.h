// What each top-level component of a screen, with its cells, looks like and
// where it is drawn: taken before an edit and again after it, the two tell
// where the canvas must be painted again.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "components/DrawContext.h"
#include "platform/gfx/Types.h"

class CUIComponent;
class CUIComponentList;

class ScreenLooks {
 public:
  ScreenLooks() = default;
  // The list's components as a canvas with that context draws them.
  ScreenLooks(const CUIComponentList& list, const DrawContext& context);

  // Where what is drawn now differs from before (buffer pixels): the boxes,
  // before and after, of the components that changed, came or went. None
  // when that is not known: another zoom or origin, or components that both
  // hold stacked in another order.
  std::optional<std::vector<pellora::gfx::Rect>> ChangedSince(const ScreenLooks& before) const;

 private:
  struct Look {
    const CUIComponent* component = nullptr;
    pellora::gfx::Rect drawn;
    // Every member a drawing can read, of the component and of its cells.
    std::vector<std::uint8_t> state;
    // False for a component of no class the state knows: it counts as changed.
    bool known = true;
  };

  DrawContext m_context;
  std::vector<Look> m_looks;
};
