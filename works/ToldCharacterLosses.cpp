#include "works/ToldCharacterLosses.h"

#include <map>
#include <string_view>

#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "xml/XmlCharacters.h"

namespace {

constexpr unsigned kDroppedCharactersId = 9106;

// The reads of the open screens; the user-interface thread alone uploads.
std::map<ScreenReadKey, ToldCharacterLosses*>& OpenReads() {
  static std::map<ScreenReadKey, ToldCharacterLosses*> reads;
  return reads;
}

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

ToldCharacterLosses::~ToldCharacterLosses() { LeaveOpenReads(); }

void ToldCharacterLosses::LeaveOpenReads() {
  if (!m_open) return;
  m_open = false;
  const auto it = OpenReads().find(m_screen);
  if (it != OpenReads().end() && it->second == this) OpenReads().erase(it);
}

void ToldCharacterLosses::BeginRead(const ScreenReadKey& screen) {
  m_told.clear();
  LeaveOpenReads();
  m_screen = screen;
  m_open = true;
  OpenReads()[screen] = this;
}

void TellUploadLosses(const ScreenReadKey& screen, const std::vector<XmlOwnedCharacters>& dropped) {
  if (dropped.empty()) return;
  const auto it = OpenReads().find(screen);
  if (it != OpenReads().end()) {
    it->second->Tell(dropped);
    return;
  }
  ToldCharacterLosses().Tell(dropped);
}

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
