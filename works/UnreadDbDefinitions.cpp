#include "works/UnreadDbDefinitions.h"

#include <algorithm>

#include "appbase/CheckedFormat.h"
#include "appbase/TextPlaces.h"
#include "platform/ui.h"
#include "works/DBActionDefinition.h"
#include "xml/XmlEntities.h"

namespace {

constexpr unsigned kUnreadDbDefinitionsId = 9145;

// A work's name as the user gave it (stored, it is the attribute's text),
// what would show nothing by its code. A space between other characters
// shows as one; at either end it would show nothing.
std::wstring ShownWorkName(const std::wstring& stored) {
  const std::wstring name = DecodeXmlEntities(stored);
  const size_t first = name.find_first_not_of(L' ');
  if (first == std::wstring::npos) return ShownText(name);
  const size_t end = name.find_last_not_of(L' ') + 1;
  std::wstring shown = ShownText(std::wstring_view(name).substr(0, first));
  for (size_t k = first; k < end;) {
    const size_t space = std::min(name.find(L' ', k), end);
    shown += ShownText(std::wstring_view(name).substr(k, space - k));
    if (space < end) shown += L' ';
    k = space + 1;
  }
  return shown + ShownText(std::wstring_view(name).substr(end));
}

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
    lines += ShownWorkName(name);
  }
  pellora::ui::AfxMessageBox(FormatLangString(kUnreadDbDefinitionsId, {lines}),
                             pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}
