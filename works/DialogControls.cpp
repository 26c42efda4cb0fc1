/*
 * Keeps the core state of dialog controls and carries out the Windows-style control calls on it.
 * Each control lives in a map by id; every call looks its id up and does nothing, or returns an
 * empty value, for an unknown id. The same file holds CoreDialog's modal run and its conversion
 * from dialog units to pixels, plus helpers shared by the works dialogs: filling an operand list,
 * showing a message box and finding a forbidden character.
 */
#include "works/DialogControls.h"

#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/log.h"

ControlState& CoreDialogControls::Add(int id, ControlKind kind, const pellora::gfx::Rect& rect) {
  // The state is reset first, so re-adding an id wipes its old text, items and selection.
  ControlState& state = m_controls[id];
  state = ControlState{};
  state.kind = kind;
  state.rect = rect;
  // Placeholders are hidden from the start, and every other kind of control is shown.
  state.shown = kind != ControlKind::Placeholder;
  return state;
}

void CoreDialogControls::Remove(int id) { m_controls.erase(id); }

ControlState* CoreDialogControls::Find(int id) {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : &it->second;
}

const ControlState* CoreDialogControls::Find(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : &it->second;
}

void CoreDialogControls::SetWindowText(int id, const std::wstring& text) {
  if (ControlState* c = Find(id)) c->text = text;
}

std::wstring CoreDialogControls::GetWindowText(int id) const {
  const ControlState* c = Find(id);
  return c ? c->text : std::wstring();
}

void CoreDialogControls::ShowWindow(int id, bool show) {
  if (ControlState* c = Find(id)) c->shown = show;
}

bool CoreDialogControls::IsVisible(int id) const {
  const ControlState* c = Find(id);
  return c && c->shown;
}

void CoreDialogControls::EnableWindow(int id, bool enable) {
  if (ControlState* c = Find(id)) c->enabled = enable;
}

void CoreDialogControls::SetCheck(int id, bool checked) {
  if (ControlState* c = Find(id)) c->checked = checked;
}

bool CoreDialogControls::GetCheck(int id) const {
  const ControlState* c = Find(id);
  return c && c->checked;
}

void CoreDialogControls::MoveWindow(int id, const pellora::gfx::Rect& rect) {
  if (ControlState* c = Find(id)) c->rect = rect;
}

pellora::gfx::Rect CoreDialogControls::GetRect(int id) const {
  const ControlState* c = Find(id);
  return c ? c->rect : pellora::gfx::Rect{};
}

void CoreDialogControls::ResetContent(int id) {
  if (ControlState* c = Find(id)) {
    c->items.clear();
    c->selection = -1;
    // Only an editable combo clears its edit text; a drop list has no text of its own.
    if (c->kind == ControlKind::DropDown) c->text.clear();
  }
}

int CoreDialogControls::AddString(int id, const std::wstring& text, std::intptr_t data) {
  ControlState* c = Find(id);
  if (!c) return -1;
  c->items.push_back({text, data});
  return static_cast<int>(c->items.size()) - 1;
}

int CoreDialogControls::GetCount(int id) const {
  const ControlState* c = Find(id);
  return c ? static_cast<int>(c->items.size()) : 0;
}

int CoreDialogControls::GetCurSel(int id) const {
  const ControlState* c = Find(id);
  return c ? c->selection : -1;
}

void CoreDialogControls::SetCurSel(int id, int index) {
  ControlState* c = Find(id);
  // Indexes below -1 or past the last item are ignored, so the old selection stays; -1 clears the
  // selection.
  if (!c || index < -1 || index >= static_cast<int>(c->items.size())) return;
  c->selection = index;
  // An editable combo shows the chosen item in its edit.
  if (c->kind == ControlKind::DropDown) c->text = index >= 0 ? c->items[index].text : std::wstring();
}

std::wstring CoreDialogControls::GetLBText(int id, int index) const {
  const ControlState* c = Find(id);
  if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
  return c->items[index].text;
}

std::intptr_t CoreDialogControls::GetItemData(int id, int index) const {
  const ControlState* c = Find(id);
  if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return 0;
  return c->items[index].data;
}

int CoreDialogControls::FindStringExact(int id, const std::wstring& text) const {
  const ControlState* c = Find(id);
  if (!c) return -1;
  for (size_t i = 0; i < c->items.size(); ++i)
    if (c->items[i].text == text) return static_cast<int>(i);
  return -1;
}

std::wstring CoreDialogControls::GetComboText(int id) const {
  const ControlState* c = Find(id);
  if (!c) return {};
  if (c->kind == ControlKind::DropDown) return c->text;
  // For a drop list this is the selected item, or empty when nothing is selected.
  return GetLBText(id, c->selection);
}

int CoreDialog::DoModal() {
  // Clears the end state left by an earlier run before the window runs the dialog.
  ResetEnd();
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->RunModalDialog(*this) : -1;
}

pellora::gfx::Rect CoreDialog::DialogToPixels(int x, int y, int width, int height) const {
  // Integer division truncates. For example, a width of 290 units at base 6 gives 290*6/4=435
  // pixels, and a height of 102 units at base 13 gives 1326/8=165.
  return {x * m_baseX / 4, y * m_baseY / 8, width * m_baseX / 4, height * m_baseY / 8};
}

bool FillOperandList(CoreDialogControls& controls, int id, int kind, const OperandLists& lists, bool selectFirst) {
  controls.ResetContent(id);
  // Kinds 0, 1 and 2 pick the globals, locals and components; any other kind leaves the control
  // empty and returns false.
  const CStringArray* list = kind == 0 ? lists.globals : kind == 1 ? lists.locals : kind == 2 ? lists.components : nullptr;
  if (!list) return false;
  for (const std::wstring& text : *list) controls.AddString(id, text);
  if (selectFirst && !list->empty()) controls.SetCurSel(id, 0);
  return true;
}

int ShowDialogMessage(const std::wstring& text, const std::wstring& caption, UINT style) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // Without a user interface, the text is logged and the call answers as if OK had been pressed.
  if (!ui) {
    PLOG(2, "[%s:%d] %s\n", pellora::codepage::WideToUtf8(text).c_str());
    return pellora::ui::IDOK;
  }
  return ui->MessageBox(text, caption, style);
}

wchar_t FindForbiddenChar(const std::wstring& text, const std::wstring& characters) {
  const size_t at = text.find_first_of(characters);
  // Returns 0 when text holds none of the characters, including when either string is empty.
  return at == std::wstring::npos ? 0 : text[at];
}

void ShowForbiddenChar(wchar_t c) {
  const std::wstring character(1, c);
  ShowDialogMessage(FormatLangString(8144, {character}), L"", pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}
