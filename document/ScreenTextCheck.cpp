/*
 * Finds the characters of a screen's XML that CP949 lacks and groups them by the component or
 * element that owns them. AcceptScreenText serializes the document the same way saving does and
 * runs the search. If anything is found, it logs the lines, shows one warning and returns false.
 * The XML is indexed for owner lookup only once a first such character has turned up.
 */
#include "document/ScreenTextCheck.h"

#include <string_view>

#include "appbase/CheckedFormat.h"
#include "platform/text/ShownCharacter.h"
#include "platform/text/TextFunctions.h"
#include "document/VerraneDoc.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "xml/Parser.h"
#include "xml/XmlCharacters.h"
#include "xml/XmlOwner.h"

namespace {

// The language-string ID of the warning, whose one argument is the owned-character lines.
constexpr UINT kUnheldScreenTextId = 8148;

}  // namespace

std::vector<UnheldScreenText> FindUnheldScreenText(const std::wstring& xml) {
  std::vector<UnheldScreenText> found;
  pellora::codepage::UnheldCharacter bad = pellora::codepage::FindCharNotInCp949(xml);
  if (!bad.found()) return found;
  // Indexed only for a text that needs it: saving a sound screen costs one scan.
  CXmlDocument doc(xml.c_str());
  // Each search resumes past the whole previous hit, so a character of several units is not found
  // again from its second unit.
  for (; bad.found(); bad = pellora::codepage::FindCharNotInCp949(xml, bad.offset + bad.length)) {
    // What XML cannot carry at all is left out of the upload, not refused.
    if (bad.length == 1 && !IsXmlChar(static_cast<char32_t>(xml[bad.offset]))) continue;
    const std::wstring owner = XmlOwnerAt(doc, static_cast<int>(bad.offset));
    AddOwnedCharacter(found, owner, ShownCharacter(std::wstring_view(xml).substr(bad.offset, bad.length)));
  }
  return found;
}

bool AcceptScreenText(CVerraneDoc& document) {
  CParser parser;
  // The check reads the same XML that the parser produces for the document when it is saved.
  const std::vector<UnheldScreenText> found = FindUnheldScreenText(parser.SaveXml(&document));
  if (found.empty()) return true;
  const std::wstring lines = OwnedCharacterLines(found);
  PLOG(1, "[%s:%d] [ERROR] %s\n", pellora::codepage::WideToUtf8(lines).c_str());
  pellora::ui::AfxMessageBox(FormatLangString(kUnheldScreenTextId, {lines}), pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
  return false;
}
