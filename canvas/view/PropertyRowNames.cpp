/*
 * Resolves row-name ids to current-language text; Popup button names append their number.
 */
#include "canvas/view/PropertyRowNames.h"

#include "appbase/LangString.h"

std::wstring PropertyRowName(UINT id) { return LoadLangString(id); }

std::wstring PopupButtonRowName(int number) {
  return LoadLangString(property_rows::kPopupButton) + std::to_wstring(number);
}
