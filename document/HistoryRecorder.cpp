/*
 * Builds Modified and Created records from a component and hands each change to the history before
 * the change is applied. RecordModifiedChange is the one path: it skips unchanged values, lets
 * fill write the before and after blocks, adds the record under the screen's app, document and
 * group, and then runs apply. RecordStateChange supplies fill from two ready-made states.
 */
#include "document/HistoryRecorder.h"

#include "components/UIComponent.h"
#include "document/HistoryModel.h"

HistoryRecord MakeModifiedRecord(const CUIComponent& component, int changeCode) {
  HistoryRecord record;
  InitHistoryRecord(component.type, HISTORY_MODIFIED, changeCode, record);
  // The after block names the component by ID, which is how RestoreSnapshot finds it again.
  record.after.ID = component.ID;
  return record;
}

HistoryRecord MakeCreatedRecord(const CUIComponent& component) {
  HistoryRecord record;
  // Records made here always use code 9051 and kind Created.
  InitHistoryRecord(component.type, HISTORY_CREATED, HISTORY_COMPONENT_CREATED, record);
  record.after.ID = component.ID;
  record.after.x = component.x;
  record.after.y = component.y;
  record.after.Width = component.width;
  record.after.Height = component.height;
  return record;
}

bool RecordModifiedChange(HistoryDlg* history, const HistoryScreen& screen, CUIComponent& component,
                          int changeCode, int group, bool changed,
                          const std::function<void(ComponentState& state, bool after)>& fill,
                          const std::function<void()>& apply) {
  // Nothing happens: no record is made, apply does not run, and the result is false.
  if (!changed) return false;
  // A null history still makes the change; only the record is skipped.
  if (history) {
    HistoryRecord record = MakeModifiedRecord(component, changeCode);
    if (fill) {
      fill(record.before, false);
      // fill may overwrite the ID that MakeModifiedRecord put into the after block.
      fill(record.after, true);
    }
    // The record is kept before apply runs, so apply sees the history that already includes it.
    history->AddHistory(screen, std::move(record), group);
  }
  if (apply) apply();
  return true;
}

bool RecordStateChange(HistoryDlg* history, const HistoryScreen& screen, CUIComponent& component, int changeCode,
                       const ComponentState& before, const ComponentState& after,
                       const std::function<void()>& apply) {
  // The ID is read from the component before any change, and the lambda stamps it into the after
  // block.
  const std::wstring id = component.ID;
  return RecordModifiedChange(
      history, screen, component, changeCode, -1, !(before == after),
      [&](ComponentState& s, bool isAfter) {
        s = isAfter ? after : before;
        // For an ID change (9002) the after block keeps its own new ID; for any other code it
        // takes the component's ID.
        if (isAfter && changeCode != HISTORY_ID) s.ID = id;
      },
      apply);
}
