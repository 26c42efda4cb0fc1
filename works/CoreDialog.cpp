/*
 * Runs a works dialog through the user interface and converts dialog units to pixels, fills an
 * operand list control from the name lists, and shows message boxes; without a user interface, a
 * dialog returns -1 and a message is logged and answered IDOK.
 */
#include "works/CoreDialog.h"

#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/log.h"

int CoreDialog::DoModal() {
  // Clears the end a previous run left, so the result is this run's.
  ResetEnd();
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  return ui ? ui->RunModalDialog(*this) : -1;
}

pellora::gfx::Rect CoreDialog::DialogToPixels(int x, int y, int width, int height) const {
  // With the default units 6 and 13, x 8 gives 8*6/4 = 12 pixels and height 16 gives 16*13/8 = 26.
  return {x * m_baseX / 4, y * m_baseY / 8, width * m_baseX / 4, height * m_baseY / 8};
}

bool FillOperandList(DialogControls& controls, int id, int kind, const OperandLists& lists, bool selectFirst) {
  controls.ResetContent(id);
  // Kinds 0, 1 and 2 pick globals, locals and components; a typed value (3) or any other kind has
  // no list, so the control stays empty.
  const CStringArray* list = kind == 0 ? lists.globals : kind == 1 ? lists.locals : kind == 2 ? lists.components : nullptr;
  if (!list) return false;
  for (const std::wstring& text : *list) controls.AddString(id, text);
  if (selectFirst && !list->empty()) controls.SetCurSel(id, 0);
  return true;
}

int ShowDialogMessage(const std::wstring& text, const std::wstring& caption, UINT style) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  if (!ui) {
    PLOG(2, "[%s:%d] %s\n", pellora::codepage::WideToUtf8(text).c_str());
    return pellora::ui::IDOK;
  }
  return ui->MessageBox(text, caption, style);
}
