// Fills the ribbon: one category with the designer's eight panels and their
// buttons, in order, texts in the user's language.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace pellora::shell {

// The ribbon as the builder fills it; the wx bar and the tests' recorder
// implement it. Each call adds to the last category or panel added and
// answers false when it could not.
class RibbonTarget {
 public:
  virtual ~RibbonTarget() = default;
  // The category with its small (16 × 16) and large (32 × 32) image strips.
  virtual bool AddCategory(const std::wstring& name, int smallImagesBitmap, int largeImagesBitmap) = 0;
  virtual bool AddPanel(const std::wstring& name) = 0;
  // A button with the same index into both strips; a toggle button shows
  // its checked state pressed.
  virtual bool AddButton(UINT id, const std::wstring& text, int imageIndex, bool toggle) = 0;
};

struct RibbonButtonSpec {
  UINT id;
  UINT textId;
  int imageIndex;
  bool toggle;
};
struct RibbonPanelSpec {
  UINT nameId;
  std::vector<RibbonButtonSpec> buttons;
};

inline constexpr UINT kRibbonCategoryName = 3000;
inline constexpr int kRibbonSmallImages = 311;
inline constexpr int kRibbonLargeImages = 310;

class RibbonBuilder {
 public:
  explicit RibbonBuilder(RibbonTarget* bar) : m_pRibbonBar(bar) {}

  // FALSE without a bar or when the category or a panel cannot be added.
  BOOL Build();

  // The panels and buttons, in order.
  static const std::vector<RibbonPanelSpec>& Layout();

 private:
  RibbonTarget* m_pRibbonBar;
};

// A ribbon label: the text without its "&" access-key marks.
std::wstring RibbonLabel(UINT stringId);

}  // namespace pellora::shell
