/*
 * Builds the ribbon from a fixed table of panels and buttons. Build adds the category, then each
 * panel in table order followed by its buttons, because the target adds to whatever was added
 * last. Every label is a language string with its '&' marks removed.
 */
#include "shell/core/RibbonBuilder.h"

#include "appbase/LangString.h"

namespace pellora::shell {

const std::vector<RibbonPanelSpec>& RibbonBuilder::Layout() {
  // Built once, on the first call. Each entry holds a panel's name id and its buttons as {command
  // id, text id, image index, toggle}; only the fifth panel's buttons are toggles.
  static const std::vector<RibbonPanelSpec> layout = {
      {3001, {{57682, 3100, 1, false}, {20002, 3101, 2, false}, {20004, 7061, 3, false}}},
      {3003, {{20008, 3109, 16, false}, {20005, 3104, 4, false}}},
      {3105, {{20007, 3107, 15, false}, {20006, 3106, 13, false}}},
      {3103, {{20014, 7280, 10, false}, {20016, 7351, 11, false}}},
      {3102, {{10051, 7064, 6, true}, {10052, 7065, 7, true}, {10053, 7066, 8, true}, {10054, 7067, 9, true}}},
      {3002, {{20009, 7031, 18, false}}},
      {3108, {{20017, 7609, 14, false}}},
      {3004, {{20018, 7677, 17, false}}},
  };
  return layout;
}

std::wstring RibbonLabel(UINT stringId) {
  std::wstring text = LoadLangString(stringId);
  std::wstring label;
  for (wchar_t c : text)
    if (c != L'&') label += c;
  return label;
}

BOOL RibbonBuilder::Build() {
  if (!m_pRibbonBar) return FALSE;
  // A failed category or panel stops the build with FALSE, and whatever was added before it stays
  // on the bar.
  if (!m_pRibbonBar->AddCategory(RibbonLabel(kRibbonCategoryName), kRibbonSmallImages, kRibbonLargeImages))
    return FALSE;
  for (const auto& panel : Layout()) {
    if (!m_pRibbonBar->AddPanel(RibbonLabel(panel.nameId))) return FALSE;
    for (const auto& button : panel.buttons)
      m_pRibbonBar->AddButton(button.id, RibbonLabel(button.textId), button.imageIndex, button.toggle);
  }
  return TRUE;
}

}  // namespace pellora::shell
