/*
 * A dialog that shows a screen's generated script for reading above the user's part for editing.
 * The user script is stored with four characters as XML entities: UnescapeUserScript fills the
 * edit and EscapeUserScript turns it back on OK. OnInitDialog lays out the controls, centres the
 * window and fills the texts. PreTranslateKey handles Ctrl+A, Tab and Esc and swallows typing in
 * the system script. OnCancel asks for confirmation only after Esc.
 */
#include "works/ShowScriptDlg.h"

#include <algorithm>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "platform/text/TextFunctions.h"

namespace {
// One table serves both directions. Unescaping makes a single pass, so "&amp;lt;" becomes "&lt;"
// and not "<".
constexpr std::pair<wchar_t, const wchar_t*> kEscapes[] = {
    {L'&', L"&amp;"}, {L'\'', L"&apos;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}};
}  // namespace

ShowScriptDlg::ShowScriptDlg() : CoreDialog(IDD) {}

std::wstring ShowScriptDlg::EscapeUserScript(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    const wchar_t* escaped = nullptr;
    // Each plain character appears in the table only once, so at most one entry matches.
    for (const auto& [plain, entity] : kEscapes)
      if (c == plain) escaped = entity;
    if (escaped) out += escaped;
    else out += c;
  }
  return out;
}

std::wstring ShowScriptDlg::UnescapeUserScript(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    bool matched = false;
    if (text[i] == L'&') {
      for (const auto& [plain, entity] : kEscapes) {
        const std::wstring_view e(entity);
        // compare stops at the text's end, so a cut-off "&am" at the end never matches and is
        // copied unchanged.
        if (text.compare(i, e.size(), e) == 0) {
          out += plain;
          i += e.size();
          matched = true;
          break;
        }
      }
    }
    // Any "&" that starts no table entity, such as "&quot;", is copied as it stands.
    if (!matched) out += text[i++];
  }
  return out;
}

BOOL ShowScriptDlg::OnInitDialog() {
  using K = ControlKind;
  m_controls.RemoveAll();
  m_controls.Add(IDC_SYSTEM_LABEL, K::Label, DialogToPixels(7, 7, 300, 12));
  ControlState& system = m_controls.Add(IDC_SYSTEM, K::MultiEdit, DialogToPixels(7, 21, 486, 170));
  m_controls.Add(IDC_USER_LABEL, K::Label, DialogToPixels(7, 197, 300, 12));
  m_controls.Add(IDC_USER, K::MultiEdit, DialogToPixels(7, 211, 486, 110));
  m_controls.Add(pellora::ui::IDOK, K::Button, DialogToPixels(389, 327, 50, 14));
  m_controls.Add(pellora::ui::IDCANCEL, K::Button, DialogToPixels(443, 327, 50, 14));
  // The window is centred on the screen at the size of the dialog's client area.
  const pellora::gfx::Rect client = DialogToPixels(0, 0, 500, 348);
  m_windowRect = {(m_screenWidth - client.width) / 2, (m_screenHeight - client.height) / 2, client.width,
                  client.height};

  std::wstring systemText = m_strSystemScript;
  // The system script is XML-unescaped for display and painted as a grey, read-only looking field.
  system.text = XmlUnescape(systemText);
  system.coloured = true;
  system.textColour = RGB(0, 0, 0);
  system.backColour = RGB(240, 240, 240);
  // The user's part is shown exactly as OK will store it again.
  m_controls.SetWindowText(IDC_USER, UnescapeUserScript(m_strUserScript));

  m_controls.SetWindowText(LoadLangString(7581));
  m_controls.SetWindowText(pellora::ui::IDOK, LoadLangString(7386));
  m_controls.SetWindowText(pellora::ui::IDCANCEL, LoadLangString(7328));
  m_controls.SetWindowText(IDC_SYSTEM_LABEL, LoadLangString(7582));
  m_controls.SetWindowText(IDC_USER_LABEL, LoadLangString(7583));
  for (int label : {int(IDC_SYSTEM_LABEL), int(IDC_USER_LABEL)})
    m_controls.Find(label)->font = g_fontGulim14Bold.get();
  return TRUE;
}

void ShowScriptDlg::OnCommand(int id, int code) {
  if (id == pellora::ui::IDOK) OnOK();
  else if (id == pellora::ui::IDCANCEL) OnCancel();
}

bool ShowScriptDlg::PreTranslateKey(int key, bool character, int focusId) {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  const bool leftCtrl = ui && ui->IsLeftControlDown();
  // Only the left Control key counts. In either edit, the whole text is selected.
  if (key == KEY_A && leftCtrl && (focusId == IDC_SYSTEM || focusId == IDC_USER)) {
    RequestFocus(focusId, 0, static_cast<int>(m_controls.GetWindowText(focusId).size()));
    return true;
  }
  if (key == KEY_TAB) {
    ControlState* user = m_controls.Find(IDC_USER);
    if (!user) return true;
    const int size = static_cast<int>(user->text.size());
    // The selection can run in either direction and is clamped to the text. Tab replaces it with
    // one tab and puts the caret after it. For "ab" selected 2..0, start is 0 and end is 2, the
    // text becomes "\t" and the caret sits at 1.
    const int start = std::clamp(std::min(user->selStart, user->selEnd), 0, size);
    const int end = std::clamp(std::max(user->selStart, user->selEnd), 0, size);
    user->text = user->text.substr(0, start) + L"\t" + user->text.substr(end);
    user->selStart = user->selEnd = start + 1;
    RequestFocus(IDC_USER, start + 1, start + 1);
    return true;
  }
  if (key == KEY_ESCAPE) {
    m_bEscPressed = true;
    return false;  // Esc goes on to Cancel
  }
  // The system script is for reading only.
  return character && focusId == IDC_SYSTEM && !leftCtrl;
}

bool ShowScriptDlg::OnOK() {
  // Pasted text may hold what the screen's XML cannot carry.
  if (!AcceptText(m_controls.GetWindowText(IDC_USER), TextPlace::UserScript, LoadLangString(9098))) return false;
  // When AcceptText refuses, the dialog stays open and OK returns false. Otherwise the edit's text
  // is stored escaped.
  m_strUserScript = EscapeUserScript(m_controls.GetWindowText(IDC_USER));
  EndDialog(pellora::ui::IDOK);
  return true;
}

bool ShowScriptDlg::OnCancel() {
  // Only Esc leads to the question. An IDCANCEL answer keeps the dialog open and clears the flag,
  // so a later Cancel button closes it without asking.
  if (m_bEscPressed) {
    // OK throws the typed script away: a Return keeps it.
    const int answer =
        ShowDialogMessage(LoadLangString(8115), LoadLangString(7063), pellora::ui::MB_DELETING_QUESTION);
    if (answer == pellora::ui::IDCANCEL) {
      m_bEscPressed = false;
      return false;
    }
  }
  EndDialog(pellora::ui::IDCANCEL);
  return true;
}
