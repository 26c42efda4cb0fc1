// The state of a dialog's controls, kept by id in the core: what each
// control is, where it stands, whether it is shown, enabled or checked, its
// text, and the items (with their data) and selection of a list. The window
// of a dialog makes one real control per entry with the same id and mirrors
// this state after every event it hands on; tests read it directly.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Types.h"
#include "platform/ui.h"
#include "platform/wintypes.h"

enum class ControlKind {
  Label,      // static text, optionally with a border and centred
  Edit,       // one-line edit
  MultiEdit,  // multi-line edit with scroll bars, Enter kept
  Button,
  CheckBox,
  Radio,
  DropList,   // combo without typing
  DropDown,   // editable combo
  Placeholder,  // hidden, gives a position only
};

struct ControlItem {
  std::wstring text;
  std::intptr_t data = 0;
};

struct ControlState {
  ControlKind kind = ControlKind::Label;
  pellora::gfx::Rect rect;  // client pixels
  bool shown = true;
  bool enabled = true;
  bool checked = false;
  bool border = false;      // labels: framed and centred
  int textLimit = 0;        // edits and editable combos: 0 = none
  std::wstring text;        // a combo's edit text, an edit's or label's text
  std::vector<ControlItem> items;
  int selection = -1;
  // An edit's selected characters as the window last reported them.
  int selStart = 0;
  int selEnd = 0;
  const pellora::gfx::Font* font = nullptr;  // null: the dialog's; not owned
  bool coloured = false;                      // false: the theme's colours
  COLORREF textColour = 0;
  COLORREF backColour = 0;
};

// Notification codes the windows hand on with a control's id.
enum : int { BN_CLICKED = 0, CBN_SELCHANGE = 1, CBN_EDITCHANGE = 5, EN_CHANGE = 0x300 };

class CoreDialogControls {
 public:
  // Adds (or replaces) the control; returns it.
  ControlState& Add(int id, ControlKind kind, const pellora::gfx::Rect& rect);
  void Remove(int id);
  bool Has(int id) const { return m_controls.count(id) != 0; }
  // Null for an id that is not there.
  ControlState* Find(int id);
  const ControlState* Find(int id) const;
  const std::map<int, ControlState>& All() const { return m_controls; }

  // The calls of the Windows controls, on the state; an unknown id does
  // nothing and reads as empty.
  void SetWindowText(int id, const std::wstring& text);
  std::wstring GetWindowText(int id) const;
  void ShowWindow(int id, bool show);
  bool IsVisible(int id) const;
  void EnableWindow(int id, bool enable);
  void SetCheck(int id, bool checked);
  bool GetCheck(int id) const;
  void MoveWindow(int id, const pellora::gfx::Rect& rect);
  pellora::gfx::Rect GetRect(int id) const;
  void ResetContent(int id);
  // Index of the new item, -1 for an unknown id.
  int AddString(int id, const std::wstring& text, std::intptr_t data = 0);
  int GetCount(int id) const;
  int GetCurSel(int id) const;
  // -1 (nothing selected) or a valid index; anything else is ignored.
  void SetCurSel(int id, int index);
  std::wstring GetLBText(int id, int index) const;
  std::intptr_t GetItemData(int id, int index) const;
  // The first item whose text equals text exactly, -1 when none.
  int FindStringExact(int id, const std::wstring& text) const;
  // What a combo shows: the typed text of an editable one, else the
  // selected item's text.
  std::wstring GetComboText(int id) const;

 private:
  std::map<int, ControlState> m_controls;
};

// What every dialog of the works editors shares: its template id, title,
// window rectangle, controls, and the result it ends with.
class CoreDialog : public pellora::ui::ModalDialog {
 public:
  UINT GetTemplateId() const override { return m_nTemplateId; }
  // Runs the dialog through the user interface: IDOK, IDCANCEL, or -1
  // without a window.
  int DoModal();

  // A control's notification handed on by the window (after it put the
  // control's new state into m_controls).
  virtual void OnCommand(int id, int code) {}
  // The window is closing; the dialog lets go of its run-time controls.
  virtual void OnDestroy() {}
  // A tick of a timer the dialog started.
  virtual void OnTimer(int id) {}

  // Timers go through the window: a period in milliseconds, 0 to stop.
  void SetTimer(int id, int milliseconds) { m_timerRequests.push_back({id, milliseconds}); }
  void KillTimer(int id) { m_timerRequests.push_back({id, 0}); }
  // What was asked since the window last looked, in order.
  std::vector<std::pair<int, int>> TakeTimerRequests() { return std::exchange(m_timerRequests, {}); }

  // The focus moves to the control; for an edit with the characters from
  // start to end selected (the caret at end), scrolled into view.
  struct FocusRequest {
    int id = 0;
    int selStart = -1;  // -1: the selection is left as it is
    int selEnd = -1;
  };
  void RequestFocus(int id, int selStart = -1, int selEnd = -1) { m_focusRequests.push_back({id, selStart, selEnd}); }
  std::vector<FocusRequest> TakeFocusRequests() { return std::exchange(m_focusRequests, {}); }

  void EndDialog(int result) { m_nResult = result; m_bEnded = true; }
  bool IsEnded() const { return m_bEnded; }
  int GetResult() const { return m_nResult; }
  // Reopening a dialog that ended starts afresh.
  void ResetEnd() { m_bEnded = false; m_nResult = 0; }

  const std::wstring& GetTitle() const { return m_strTitle; }
  // The window's rectangle in screen pixels (x, y and the client size);
  // width 0 leaves the window where and as the host made it.
  const pellora::gfx::Rect& GetWindowRect() const { return m_windowRect; }
  // The screen the window is placed on, as the host measured it.
  void SetScreenSize(int width, int height) { m_screenWidth = width; m_screenHeight = height; }
  // The host's dialog units: pixels per 4 horizontal and 8 vertical units.
  void SetDialogBaseUnits(int x4, int y8) { m_baseX = x4; m_baseY = y8; }
  pellora::gfx::Rect DialogToPixels(int x, int y, int width, int height) const;

  CoreDialogControls m_controls;

 protected:
  explicit CoreDialog(UINT templateId) : m_nTemplateId(templateId) {}

  UINT m_nTemplateId;
  std::wstring m_strTitle;
  pellora::gfx::Rect m_windowRect;
  int m_screenWidth = 1600;
  int m_screenHeight = 1200;
  int m_baseX = 6;   // "MS Shell Dlg" 8 at 96 dots per inch
  int m_baseY = 13;

 private:
  bool m_bEnded = false;
  int m_nResult = 0;
  std::vector<std::pair<int, int>> m_timerRequests;
  std::vector<FocusRequest> m_focusRequests;
};

// The names an operand of the kind (a WorkOperandType) is chosen from.
struct OperandLists {
  const CStringArray* globals = nullptr;
  const CStringArray* locals = nullptr;
  const CStringArray* components = nullptr;
};
// Empties the list control and fills it for the kind: the global or local
// variable names or the component property texts, the first selected when
// selectFirst; a typed value (3) leaves it empty. False for that kind.
bool FillOperandList(CoreDialogControls& controls, int id, int kind, const OperandLists& lists, bool selectFirst);

// A message box through the user interface, with the given caption (may be
// empty); IDOK without one.
int ShowDialogMessage(const std::wstring& text, const std::wstring& caption, UINT style);
// The first of the characters that text holds, or 0 when it holds none.
wchar_t FindForbiddenChar(const std::wstring& text, const std::wstring& characters);
// Shows "The character %s cannot be used here." for c.
void ShowForbiddenChar(wchar_t c);
