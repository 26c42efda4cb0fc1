#include "works/ToldCharacterLosses.h"

#include <string_view>

#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "xml/XmlCharacters.h"

namespace {

constexpr unsigned kDroppedCharactersId = 9106;

// The characters of an owner's entry, which stand blank-separated: each is
// one character as a message shows it, and that shows a blank by its code.
std::vector<std::wstring> CharactersOf(const XmlOwnedCharacters& entry) {
  std::vector<std::wstring> characters;
  size_t from = 0;
  while (from < entry.characters.size()) {
    size_t blank = entry.characters.find(L' ', from);
    if (blank == std::wstring::npos) blank = entry.characters.size();
    if (blank > from) characters.push_back(entry.characters.substr(from, blank - from));
    from = blank + 1;
  }
  return characters;
}

}  // namespace

void ToldCharacterLosses::Tell(const std::vector<XmlOwnedCharacters>& dropped) {
  std::vector<XmlOwnedCharacters> untold;
  for (const XmlOwnedCharacters& entry : dropped)
    for (const std::wstring& character : CharactersOf(entry))
      if (m_told.emplace(entry.owner, character).second) AddOwnedCharacter(untold, entry.owner, character);
  if (untold.empty()) return;
  const std::wstring lines = OwnedCharacterLines(untold);
  PLOG(2, "[%s:%d] [INFO] %s\n", pellora::codepage::WideToUtf8(lines).c_str());
  pellora::ui::AfxMessageBox(FormatLangString(kDroppedCharactersId, {lines}),
                             pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}

std::string ScreenUploadBytes(const std::wstring& xml, std::vector<XmlOwnedCharacters>& dropped) {
  // What no XML reader would take (a stored "&#1;", a raw control
  // character) is left out, whoever wrote that part of the screen.
  std::wstring cleaned;
  dropped = DropNonXmlCharacters(xml, &cleaned);
  return WideToAnsi(dropped.empty() ? xml : cleaned);
}
