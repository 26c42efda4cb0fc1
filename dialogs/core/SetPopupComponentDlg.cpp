/*
 * Edits a popup component through a DialogControls model. OnInitDialog fills the kind combo and
 * the texts. ApplyKind shows one to three button rows for a kind and loads their default texts.
 * OnOK checks every text before it writes the kind, title, message and all three button texts into
 * the popup. The tables below are indexed by button position, and kind k's defaults are row k of
 * kDefaultTexts.
 */
#include "dialogs/core/SetPopupComponentDlg.h"

#include <cwchar>
#include <string>

#include "appbase/LangString.h"
#include "components/UIMedia.h"
#include "document/ActiveCanvas.h"
#include "platform/ui.h"

namespace {

// Button n of each table is row n of the dialog; kind k shows positions 0 through k, so kind 0
// shows one button and kind 2 shows all three.
constexpr int kButtons[CSetPopupComponentDlg::kKindCount] = {
    CSetPopupComponentDlg::IDC_BUTTON1, CSetPopupComponentDlg::IDC_BUTTON2, CSetPopupComponentDlg::IDC_BUTTON3};
constexpr int kButtonLabels[CSetPopupComponentDlg::kKindCount] = {CSetPopupComponentDlg::IDC_BUTTON1_LABEL,
                                                                  CSetPopupComponentDlg::IDC_BUTTON2_LABEL,
                                                                  CSetPopupComponentDlg::IDC_BUTTON3_LABEL};
// The default button texts of each kind, by button.
constexpr UINT kDefaultTexts[CSetPopupComponentDlg::kKindCount][CSetPopupComponentDlg::kKindCount] = {
    {7420, 0, 0}, {7421, 7422, 0}, {7421, 7422, 7423}};

}  // namespace

BOOL CSetPopupComponentDlg::OnInitDialog() {
  SetWindowText(LoadLangString(7416));
  SetDlgItemText(IDC_KIND_LABEL, LoadLangString(7429));
  SetDlgItemText(IDC_TITLE_LABEL, LoadLangString(7424));
  SetDlgItemText(IDC_MESSAGE_LABEL, LoadLangString(7425));
  for (int button = 0; button < kKindCount; ++button)
    SetDlgItemText(kButtonLabels[button], LoadLangString(7428) + std::to_wstring(button + 1));
  SetDlgItemText(pellora::ui::IDOK, LoadLangString(7063));
  SetDlgItemText(pellora::ui::IDCANCEL, LoadLangString(7328));

  ComboControl& kinds = Combo(IDC_KIND);
  kinds.ResetContent();
  for (UINT text : {7417u, 7418u, 7419u}) kinds.AddString(LoadLangString(text));
  kinds.SetCurSel(0);
  // Kind 0 is applied first, so a dialog without a popup, or with a popup whose kind reads as -1,
  // still shows one button with its default text.
  ApplyKind(0);

  if (m_pPopup) {
    const std::wstring type = m_pPopup->GetPopupType();
    // The popup keeps its kind as text and wcstol reads its leading number, so a text with no
    // number reads as kind 0.
    const int kind = static_cast<int>(std::wcstol(type.c_str(), nullptr, 10));
    if (kind != -1) {
      // A kind that names no entry selects none; the texts still show.
      kinds.SetCurSel(kind);
      // ApplyKind loads the kind's default texts first, and the popup's own button texts then
      // replace them.
      ApplyKind(kind);
      SetDlgItemText(IDC_TITLE, m_pPopup->GetTitle());
      SetDlgItemText(IDC_MESSAGE, m_pPopup->GetMessage());
      for (int button = 0; button < kKindCount; ++button)
        SetDlgItemText(kButtons[button], m_pPopup->GetButtonText(button));
    }
  }
  return TRUE;
}

void CSetPopupComponentDlg::ApplyKind(int kind) {
  // Out-of-range kinds leave the rows as they are, including the -1 that GetCurSel gives when
  // nothing is selected.
  if (kind < 0 || kind >= kKindCount) return;
  for (int button = 0; button < kKindCount; ++button) {
    const bool shown = button <= kind;
    ShowControl(kButtons[button], shown);
    ShowControl(kButtonLabels[button], shown);
    // Example: kind 1 shows buttons 0 and 1 with kDefaultTexts[1][0] and [1][1] and hides button
    // 2, so its zero entry is never loaded.
    if (shown) SetDlgItemText(kButtons[button], LoadLangString(kDefaultTexts[kind][button]));
  }
}

void CSetPopupComponentDlg::OnKindChange() { ApplyKind(Combo(IDC_KIND).GetCurSel()); }

void CSetPopupComponentDlg::OnOK() {
  // The dialog stays open on a text the service cannot keep.
  const std::wstring button = LoadLangString(7428);
  // Every text is checked, each paired with its label text, before any is written, so a rejected
  // text leaves the popup unchanged.
  if (!AcceptTextsOf(TextPlace::Property, {{IDC_TITLE, LoadLangString(7424)},
                                           {IDC_MESSAGE, LoadLangString(7425)},
                                           {kButtons[0], button + L"1"},
                                           {kButtons[1], button + L"2"},
                                           {kButtons[2], button + L"3"}}))
    return;
  if (m_pPopup) {
    // Without a chosen kind the popup keeps its own.
    const int kind = Combo(IDC_KIND).GetCurSel();
    if (kind >= 0) m_pPopup->SetPopupType(std::to_wstring(kind));
    m_pPopup->SetTitle(GetDlgItemText(IDC_TITLE));
    m_pPopup->SetMessage(GetDlgItemText(IDC_MESSAGE));
    for (int button = 0; button < kKindCount; ++button)
      m_pPopup->SetButtonText(button, GetDlgItemText(kButtons[button]));
    // The screen has changed: it is saved, or asked about, like any edit.
    if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->SetModifiedFlag(TRUE);
  }
  EndDialog(pellora::ui::IDOK);
}

void CSetPopupComponentDlg::OnCancel() { EndDialog(pellora::ui::IDCANCEL); }
