// The Button's "Set Action" submenu of the canvas context menu: no action,
// or a move to another screen of this screen's app and version, the
// current choice marked.
#include <string>

#include "appbase/CommandIds.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "appbase/OwnerDrawMenu.h"
#include "canvas/view/MenuPositionMap.h"
#include "canvas/view/PageMoveTargets.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponent.h"
#include "document/VerraneDoc.h"
#include "platform/codepage.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"

namespace {

constexpr int kSetActionString = 7678;
constexpr int kNoneString = 7088;
// The mark of the current choice.
constexpr int kChosenMark = 393;
constexpr int kPageMoveAction = 1;

// The screen number a page move's first parameter names, or -1.
int ScreenNumberOf(const WorkAction& action) {
  const std::wstring& value = action.params[0].value;
  if (value.empty() || value.size() > 9) return -1;
  for (wchar_t ch : value) {
    if (ch < L'0' || ch > L'9') return -1;
  }
  return std::stoi(value);
}

}  // namespace

void CVerraneView::BuildPageMoveMenu(pellora::ui::Menu& main, const std::shared_ptr<pellora::ui::Menu>& pages,
                                     const std::shared_ptr<pellora::ui::Menu>& pageItems, CUIComponent* component) {
  MenuPositionMap& positions = GetPageMoveMenuMap();
  positions.Clear();
  if (!component || component->type != UI_BUTTON || !pages || !pageItems) return;
  CVerraneDoc* doc = GetDocument();
  CDBManager* db = g_pDBManager;
  if (!doc || !db) return;
  AppendOwnerDrawPopup(main, LoadLangString(kSetActionString), -1, kSetActionString, pages);

  RecordWorks(*db).LoadWorks(doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq, doc->m_nResolution);
  const WorkRecord* work =
      RecordWorks(*db).FindWorkByComponentId(doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq, component->ID);
  bool noneMarked = false, pageMoveMarked = false;
  // The stored number names a page of this screen's own version only.
  const DBUIInfo* target = nullptr;
  if (work && work->eventNumber == 0) {
    const WorkAction& first = work->trueActions[0];
    noneMarked = first.bUseAction == 0;
    if (first.bUseAction != 0) {
      pageMoveMarked = first.uiActionType == kPageMoveAction;
      const int number = ScreenNumberOf(first);
      if (number >= 0) target = db->FindScreenByNumber(doc->m_nProjectSeq, doc->m_nVersionSeq, number);
    }
  }
  AppendOwnerDrawItem(*pages, LoadLangString(kNoneString), noneMarked ? kChosenMark : -1, kNoneString, ID_PAGE_MOVE_NONE);
  const std::wstring title = GetActionTypeText(kPageMoveAction);
  AppendOwnerDrawPopup(*pages, title, pageMoveMarked ? kChosenMark : -1, -1, pageItems);

  for (size_t i = 0; i < db->m_uis.size(); ++i) {
    const DBUIInfo& ui = db->m_uis[i];
    if (!IsPageMoveTarget(ui, doc->m_nProjectSeq, doc->m_nVersionSeq, doc->m_nUISeq)) continue;
    const std::wstring name = pellora::codepage::Cp949ToWide(ui.name);
    // The command range holds 100 screens; 25200 is "None".
    const UINT command = positions.Add(static_cast<int>(i), name);
    if (command == 0) break;
    const bool chosen = target && target->uiSeq == ui.uiSeq;
    AppendOwnerDrawItem(*pageItems, name, chosen ? kChosenMark : -1, -1, command);
  }
}
