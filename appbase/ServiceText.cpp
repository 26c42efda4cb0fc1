/*
 * Looks for the first character CP949 cannot hold; if there is one, it is shown in a warning and
 * the function returns false.
 */
#include "appbase/ServiceText.h"

#include <string>

#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/ui.h"

bool AcceptServiceText(std::wstring_view text) {
  const pellora::codepage::UnheldCharacter bad = pellora::codepage::FindCharNotInCp949(text);
  if (!bad.found()) return true;
  const std::wstring character = pellora::codepage::CharacterForDisplay(text.substr(bad.offset, bad.length));
  pellora::ui::AfxMessageBox(FormatLangString(8144, {character}), pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
  return false;
}

bool AcceptServiceTexts(std::initializer_list<std::wstring_view> texts) {
  // Stops at the first refused text, so only one message is shown; an empty list gives true.
  for (std::wstring_view text : texts)
    if (!AcceptServiceText(text)) return false;
  return true;
}
