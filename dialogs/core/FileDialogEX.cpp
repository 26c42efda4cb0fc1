/*
 * Runs the open-file chooser until the user cancels or picks names that OnFileNameOK accepts.
 * MakeChooserFilter turns the Windows filter into the chooser's form. It does this by alternating
 * description and pattern fields and giving each letter of a pattern both cases. DoModal keeps the
 * paths only after OnFileNameOK has accepted and appended the names, so the two lists follow the
 * chooser's order.
 */
#include "dialogs/core/FileDialogEX.h"

#include <cwctype>

#include "appbase/LangString.h"
#include "platform/codepage.h"
#include "platform/ui.h"

using namespace pellora;

namespace pellora::dialogs {
namespace {

// Each character whose lower and upper forms differ becomes a bracket class; '*', '.', digits and
// other caseless characters pass through, so "*.Png" gives "*.[pP][nN][gG]".
std::wstring CaseFreePattern(const std::wstring& pattern) {
  std::wstring out;
  for (wchar_t c : pattern) {
    const wchar_t lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    const wchar_t upper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    if (lower == upper) {
      out += c;
    } else {
      out += L'[';
      out += lower;
      out += upper;
      out += L']';
    }
  }
  return out;
}

}  // namespace

std::wstring MakeChooserFilter(const std::wstring& windowsFilter) {
  std::wstring filter = windowsFilter;
  while (!filter.empty() && filter.back() == L'|') filter.pop_back();
  std::wstring out;
  size_t start = 0;
  bool isPattern = false;
  // Fields alternate, description first: "PNG Files (*.png)|*.png||" gives "PNG Files
  // (*.png)|*.[pP][nN][gG]", with the description unchanged.
  while (start <= filter.size()) {
    size_t end = filter.find(L'|', start);
    if (end == std::wstring::npos) end = filter.size();
    const std::wstring field = filter.substr(start, end - start);
    if (start > 0) out += L'|';
    out += isPattern ? CaseFreePattern(field) : field;
    isPattern = !isPattern;
    start = end + 1;
  }
  return out;
}

}  // namespace pellora::dialogs


CFileDialogEX::CFileDialogEX(std::wstring defaultExtension, std::wstring filter)
    : m_defaultExtension(std::move(defaultExtension)), m_filter(std::move(filter)) {}

bool CFileDialogEX::OnFileNameOK(const std::vector<std::wstring>& names) {
  for (const std::wstring& name : names) {
    // One name with a blank, or one outside CP949, refuses every name of the choice.
    if (name.find(L' ') != std::wstring::npos || !codepage::FitsCp949(name)) {
      const std::wstring text = LoadLangString(8056);
      if (ui::UserInterface* userInterface = ui::GetUserInterface()) {
        userInterface->MessageBox(text, LoadLangString(7235), ui::MB_ICONINFORMATION);
      } else {
        ui::AfxMessageBox(text, ui::MB_ICONINFORMATION);
      }
      return false;
    }
  }
  m_fileNames.insert(m_fileNames.end(), names.begin(), names.end());
  return true;
}

int CFileDialogEX::DoModal() {
  ui::UserInterface* userInterface = ui::GetUserInterface();
  if (!userInterface) return ui::IDCANCEL;
  const std::wstring filter = dialogs::MakeChooserFilter(m_filter);
  // A refused choice reopens the chooser; only a cancel or an unusable answer ends with IDCANCEL.
  for (;;) {
    std::vector<std::string> paths;
    std::vector<std::wstring> names;
    if (!userInterface->ChooseFilesToOpen(filter, &paths, &names)) return ui::IDCANCEL;
    // A chooser that names no file, or paths without their names, is no choice.
    if (paths.empty() || paths.size() != names.size()) return ui::IDCANCEL;
    if (!OnFileNameOK(names)) continue;
    // The paths replace any earlier choice rather than adding to it.
    m_paths = std::move(paths);
    return ui::IDOK;
  }
}
