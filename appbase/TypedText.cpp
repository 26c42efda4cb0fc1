/*
 * Scans a typed text one character at a time against what its TypedTextPlace can carry, stopping
 * at the first it refuses. FindRefusedCharacter does only the scan; AcceptTypedText adds the
 * warning that names the character and the field.
 */
#include "appbase/TypedText.h"

#include <cwchar>

#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/ui.h"

namespace {

// What XML cannot hold even as a reference.
bool IsXmlForbidden(wchar_t c) {
  return (c >= 0x01 && c <= 0x08) || c == 0x0B || c == 0x0C || (c >= 0x0E && c <= 0x1F) || c == 0xFFFE ||
         c == 0xFFFF;
}

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// Ends an attribute, opens markup or an entity when written as it stands.
bool IsMarkup(wchar_t c) { return c == L'"' || c == L'<' || c == L'&'; }

// NUL and XML-forbidden characters are refused in every place. TAB, LF and CR are not
// XML-forbidden, so a Property keeps them, and only the one-line places refuse CR and LF. For
// example, '<' passes EscapedLine but stops VerbatimLine and VerbatimLines.
bool Refuses(TypedTextPlace place, wchar_t c) {
  if (c == 0 || IsXmlForbidden(c)) return true;
  switch (place) {
    case TypedTextPlace::Property: return false;
    case TypedTextPlace::EscapedLine: return IsLineBreak(c);
    case TypedTextPlace::VerbatimLine: return IsLineBreak(c) || IsMarkup(c);
    case TypedTextPlace::VerbatimLines: return IsMarkup(c);
  }
  return false;
}

// Characters that show nothing are named by their code.
std::wstring ShownCharacter(wchar_t c) {
  // Control characters and U+FFFE/U+FFFF are shown by code, so 0x0B reads "U+000B"; only these
  // take this branch, and 12 wide characters hold that text.
  if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
    wchar_t code[12];
    std::swprintf(code, 12, L"U+%04X", static_cast<unsigned>(c));
    return code;
  }
  return pellora::codepage::CharacterForDisplay(std::wstring_view(&c, 1));
}

}  // namespace

size_t FindRefusedCharacter(std::wstring_view text, TypedTextPlace place) {
  for (size_t k = 0; k < text.size(); ++k)
    if (Refuses(place, text[k])) return k;
  return std::wstring_view::npos;
}

bool AcceptTypedText(std::wstring_view text, TypedTextPlace place, const std::wstring& field) {
  const size_t at = FindRefusedCharacter(text, place);
  if (at == std::wstring_view::npos) return true;
  // The shown character fills the message's first %s and the field the second.
  pellora::ui::AfxMessageBox(FormatLangString(9090, {ShownCharacter(text[at]), field}),
                             pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
  return false;
}
