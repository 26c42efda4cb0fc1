// How every recorder of a change hands it to the history: the screen it
// happened on, and the Modified recipe in one place.
#pragma once

#include <functional>
#include <string>

#include "document/HistoryRecord.h"

class CUIComponent;
class HistoryDlg;

// The screen a record belongs to, as HistoryDlg::AddHistory takes it.
struct HistoryScreen {
  int projectSeq = -1;
  int versionSeq = 0;
  int uiSeq = 0;
  std::wstring versionName;
  std::wstring screenName;
  // The document's resolution: its records are undone in it alone.
  int resolution = -1;
  // The document's serial (CDocument::GetSerial; 0: not told): a screen
  // closed and opened again is another document.
  unsigned long long document = 0;
};

// A fresh Modified record of the code for the component: its type, the
// description, default states, and the component's current ID in the
// after block.
HistoryRecord MakeModifiedRecord(const CUIComponent& component, int changeCode);

// The Created record (9051) of a component just placed or pasted: its ID,
// position and size in the after block. Undoing it deletes the component.
HistoryRecord MakeCreatedRecord(const CUIComponent& component);

// One recorded change of a component, the way every recorder does it:
// nothing at all when !changed; else fill(state, false) puts the old value
// into the before block and fill(state, true) the new one into the after
// block, the record goes to the history with the screen and the group (-1:
// a group of its own), and then apply makes the change. Without a history
// nothing is recorded and the change is still made. True when it was made.
bool RecordModifiedChange(HistoryDlg* history, const HistoryScreen& screen, CUIComponent& component,
                          int changeCode, int group, bool changed,
                          const std::function<void(ComponentState& state, bool after)>& fill,
                          const std::function<void()>& apply);

// RecordModifiedChange for a code's field read into before and after (as
// ReadComponentState fills them, the rest default): nothing when they are
// equal. The after block names the component by its ID, or by the new one
// for an ID change.
bool RecordStateChange(HistoryDlg* history, const HistoryScreen& screen, CUIComponent& component, int changeCode,
                       const ComponentState& before, const ComponentState& after,
                       const std::function<void()>& apply);

// The state field of the change code, as the component holds it now, into
// state (the rest of state is left alone); false when the component's kind
// has no such field.
bool ReadComponentState(CUIComponent& component, int changeCode, ComponentState& state);
// The state field of the change code written into the component the way
// its kind takes it (an undo writes the before block, a change the after
// block); app is the screen's app, whose pictures an image seq loads.
// False when the kind has no such field.
bool WriteComponentState(CUIComponent& component, int changeCode, const ComponentState& state, int app);
