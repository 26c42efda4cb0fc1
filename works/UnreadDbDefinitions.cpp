#include "works/UnreadDbDefinitions.h"

#include <algorithm>

#include "appbase/CheckedFormat.h"
#include "platform/ui.h"
#include "works/DBActionDefinition.h"

namespace {

constexpr unsigned kUnreadDbDefinitionsId = 9145;

}  // namespace

bool IsDbDefinitionUnread(const WorkAction& action) {
  const std::wstring& head = action.params[0].value;
  const std::wstring& value = action.params[1].value;
  switch (action.uiActionType) {
    case WORK_ACTION_DB_INSERT:
    case WORK_ACTION_DB_SELECT:
    case WORK_ACTION_DB_UPDATE:
    case WORK_ACTION_DB_DELETE:
      return head.find(L'#') != std::wstring::npos && !IsDBColumnsReadWhole(value);
    case WORK_ACTION_DB_GET_DATA:
    case WORK_ACTION_DB_SELECT_DATA:
      return IsDBReadSplit(value);
    default: return false;
  }
}

std::vector<std::wstring> FindWorksWithUnreadDbDefinitions(const WorksTable& works, int projectSeq, int versionSeq,
                                                           int uiSeq) {
  std::vector<std::wstring> names;
  for (const WorkRecord& w : works) {
    if (w.seq == -1 || w.projectSeq != projectSeq || w.versionSeq != versionSeq || w.uiSeq != uiSeq) continue;
    // The script visits every slot, whatever the counts say.
    const bool unread = std::any_of(w.trueActions.begin(), w.trueActions.end(), IsDbDefinitionUnread) ||
                        std::any_of(w.falseActions.begin(), w.falseActions.end(), IsDbDefinitionUnread);
    if (unread && std::find(names.begin(), names.end(), w.name) == names.end()) names.push_back(w.name);
  }
  return names;
}

void TellWorksWithUnreadDbDefinitions(const WorksTable& works, int projectSeq, int versionSeq, int uiSeq) {
  const std::vector<std::wstring> names = FindWorksWithUnreadDbDefinitions(works, projectSeq, versionSeq, uiSeq);
  if (names.empty()) return;
  std::wstring lines;
  for (const std::wstring& name : names) {
    if (!lines.empty()) lines += L"\n";
    lines += name;
  }
  pellora::ui::AfxMessageBox(FormatLangString(kUnreadDbDefinitionsId, {lines}),
                             pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}
