/*
 * Holds the ID filters. The wide text is converted to CP949 bytes, and a byte walk keeps ASCII
 * letters, digits and every two-byte character. The result is converted back to wide text so
 * code-page symbols can be dropped. GetValidID adds the single message.
 */
#include "appbase/ShellUtilities.h"

#include <algorithm>

#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "platform/codepage.h"
#include "platform/ui.h"

CVerraneView* GetActiveVerraneView() {
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // Null also when there is no user interface.
  return ui ? ui->GetActiveVerraneView() : nullptr;
}

std::string KeepValidIDBytes(std::string_view bytes, bool* dropped_out) {
  std::string kept;
  kept.reserve(bytes.size());
  bool dropped = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c & 0x80) {
      // A lead byte with nothing after it is no character.
      if (i + 1 >= bytes.size()) {
        dropped = true;
        break;
      }
      kept.push_back(bytes[i]);
      // The trail byte is taken without a test of its own, so the pair is kept whole.
      kept.push_back(bytes[++i]);
    } else if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      kept.push_back(bytes[i]);
    } else {
      // Any other ASCII byte, such as the '_' in "a_b", is dropped and reported, giving "ab".
      dropped = true;
    }
  }
  if (dropped_out) *dropped_out = dropped;
  return kept;
}

std::wstring KeepValidID(const std::wstring& id, bool* dropped_out) {
  if (dropped_out) *dropped_out = false;
  const std::string bytes = pellora::codepage::WideToCp949(id);
  // Nothing to walk: returns empty, with dropped left false.
  if (bytes.empty()) return {};
  bool dropped = false;
  std::wstring kept = pellora::codepage::Cp949ToWide(KeepValidIDBytes(bytes, &dropped));
  // The code page's symbols (stars, circled numbers, fractions) are no part
  // of a script name; its letters of every script and its digits are.
  const auto symbol = [](wchar_t c) { return c >= 0x80 && !IsScriptNameStart(c) && !IsDecimalDigit(c); };
  const auto end = std::remove_if(kept.begin(), kept.end(), symbol);
  // Full-width digits pass as digits here. ASCII is never removed, since the test starts at 0x80.
  if (end != kept.end()) dropped = true;
  kept.erase(end, kept.end());
  if (dropped_out) *dropped_out = dropped;
  return kept;
}

std::wstring GetValidID(const std::wstring& id) {
  bool dropped = false;
  std::wstring kept = KeepValidID(id, &dropped);
  if (dropped) pellora::ui::AfxMessageBox(LoadLangString(8118), pellora::ui::MB_OK);
  return kept;
}
