/*
 * Fills a history record's kind, type and code, its display description made from language
 * strings, and its default before and after states.
 */
#include "document/HistoryRecord.h"

#include "appbase/LangString.h"

namespace {
constexpr UINT kCreatedWord = 7654;
constexpr UINT kModifiedWord = 7655;
}  // namespace

void InitComponentState(ComponentState& state) { state = ComponentState(); }

void InitHistoryRecord(int componentType, int kind, int changeCode, HistoryRecord& record) {
  record.kind = kind;
  record.componentType = componentType;
  record.changeCode = changeCode;
  // A code of 0 or below gives no code text. For a Modified record, 9004 becomes its string
  // followed by a space and the Modified word; a Created record gets its code's text, then
  // "Component " and the Created word.
  std::wstring description = changeCode > 0 ? LoadLangString(static_cast<UINT>(changeCode)) : std::wstring();
  if (kind == HISTORY_CREATED)
    description += L"Component " + LoadLangString(kCreatedWord);
  else if (kind == HISTORY_MODIFIED)
    description += L" " + LoadLangString(kModifiedWord);
  // The description is cut to 255 characters.
  if (description.size() > kHistoryNameLength) description.resize(kHistoryNameLength);
  record.description = std::move(description);
  InitComponentState(record.before);
  InitComponentState(record.after);
}
