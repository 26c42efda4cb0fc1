/*
 * Walks a screen's component tree depth first and collects every non-empty ID that
 * IsComponentScriptName rejects, in the walk's order. FindIdsTheScriptCannotName only gathers
 * them. TellIdsTheScriptCannotName shows them in one warning box, one ID per line through
 * ShownText, and shows nothing when none are found.
 */
#include "document/ScriptNamedIds.h"

#include "appbase/CheckedFormat.h"
#include "appbase/TextPlaces.h"
#include "components/UIComponentList.h"
#include "platform/ui.h"

namespace {

constexpr unsigned kIdsTheScriptCannotNameId = 9135;

void Collect(const std::vector<CUIComponent*>& components, std::vector<std::wstring>& ids) {
  for (const CUIComponent* c : components) {
    if (!c) continue;
    // An empty ID has nothing to show; its works are left out all the same.
    if (!c->ID.empty() && !IsComponentScriptName(c->ID)) ids.push_back(c->ID);
    // Children are walked right after their parent, so their IDs come after the parent's own and
    // before the next sibling's.
    Collect(c->children, ids);
  }
}

}  // namespace

std::vector<std::wstring> FindIdsTheScriptCannotName(const CUIComponentList& list) {
  std::vector<std::wstring> ids;
  Collect(list.components, ids);
  return ids;
}

void TellIdsTheScriptCannotName(const CUIComponentList& list) {
  const std::vector<std::wstring> ids = FindIdsTheScriptCannotName(list);
  if (ids.empty()) return;
  std::wstring lines;
  for (const std::wstring& id : ids) {
    if (!lines.empty()) lines += L"\n";
    lines += ShownText(id);
  }
  pellora::ui::AfxMessageBox(FormatLangString(kIdsTheScriptCannotNameId, {lines}),
                             pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}
