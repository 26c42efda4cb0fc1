#pragma once

#include <utility>
#include <vector>

#include "appbase/DialogControls.h"
#include "platform/ui.h"
#include "platform/wintypes.h"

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

  // The controls' state holds the focus requests, the end and the title.
  using FocusRequest = DialogControls::FocusRequest;
  void RequestFocus(int id, int selStart = -1, int selEnd = -1) { m_controls.RequestFocus(id, selStart, selEnd); }
  std::vector<FocusRequest> TakeFocusRequests() { return m_controls.TakeFocusRequests(); }
  void EndDialog(int result) { m_controls.EndDialog(result); }
  bool IsEnded() const { return m_controls.IsEnded(); }
  int GetResult() const { return m_controls.GetResult(); }
  void ResetEnd() { m_controls.ResetEnd(); }

  const std::wstring& GetTitle() const { return m_controls.GetWindowText(); }
  // The window's rectangle in screen pixels (x, y and the client size);
  // width 0 leaves the window where and as the host made it.
  const pellora::gfx::Rect& GetWindowRect() const { return m_windowRect; }
  // The screen the window is placed on, as the host measured it.
  void SetScreenSize(int width, int height) { m_screenWidth = width; m_screenHeight = height; }
  // The host's dialog units: pixels per 4 horizontal and 8 vertical units.
  void SetDialogBaseUnits(int x4, int y8) { m_baseX = x4; m_baseY = y8; }
  pellora::gfx::Rect DialogToPixels(int x, int y, int width, int height) const;

  DialogControls m_controls;

 protected:
  explicit CoreDialog(UINT templateId) : m_nTemplateId(templateId) {}

  UINT m_nTemplateId;
  pellora::gfx::Rect m_windowRect;
  int m_screenWidth = 1600;
  int m_screenHeight = 1200;
  int m_baseX = 6;   // "MS Shell Dlg" 8 at 96 dots per inch
  int m_baseY = 13;

 private:
  std::vector<std::pair<int, int>> m_timerRequests;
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
bool FillOperandList(DialogControls& controls, int id, int kind, const OperandLists& lists, bool selectFirst);

// A message box through the user interface, with the given caption (may be
// empty); IDOK without one.
int ShowDialogMessage(const std::wstring& text, const std::wstring& caption, UINT style);
