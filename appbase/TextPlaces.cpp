#include "appbase/TextPlaces.h"

#include <algorithm>
#include <iterator>

#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/text/XmlChars.h"
#include "platform/ui.h"

namespace {

struct CodeRange {
  wchar_t first, last;
};
#include "appbase/IdentifierRanges.inc"

template <size_t N>
bool InRanges(const CodeRange (&ranges)[N], wchar_t c) {
  const CodeRange* end = ranges + N;
  const CodeRange* r = std::upper_bound(ranges, end, c, [](wchar_t v, const CodeRange& range) { return v < range.first; });
  return r != ranges && c <= (r - 1)->last;
}

bool IsSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// Ends an attribute, opens markup or an entity when written as it stands.
bool IsMarkup(wchar_t c) { return c == L'"' || c == L'<' || c == L'&'; }

// The fields of a DB action's stored definition are split at these.
bool IsDbSeparator(wchar_t c) { return c == L'#' || c == L':'; }

bool Refuses(TextPlace place, wchar_t c) {
  switch (place) {
    // Escaped where they are written, or never written into the screen.
    case TextPlace::ServiceText:
    case TextPlace::ServiceName:
    case TextPlace::Property:
    case TextPlace::VariableValue:
    case TextPlace::UserScript: return false;
    case TextPlace::WorksLiteral: return IsLineBreak(c);
    case TextPlace::WorksText: return IsLineBreak(c) || IsMarkup(c);
    case TextPlace::WorksTextLines: return IsMarkup(c);
    case TextPlace::DbActionText: return IsLineBreak(c) || IsMarkup(c) || IsDbSeparator(c);
    case TextPlace::ScriptName: return !IsScriptNamePart(c);
  }
  return false;
}

// Places whose text ends up in the screen's XML.
bool InXml(TextPlace place) { return place != TextPlace::ServiceText && place != TextPlace::ServiceName; }

constexpr std::wstring_view kReservedWords[] = {
    // The script's reserved words, the strict ones and its literals included.
    L"await", L"break", L"case", L"catch", L"class", L"const", L"continue", L"debugger", L"default", L"delete",
    L"do", L"else", L"enum", L"export", L"extends", L"false", L"finally", L"for", L"function", L"if",
    L"implements", L"import", L"in", L"instanceof", L"interface", L"let", L"new", L"null", L"package",
    L"private", L"protected", L"public", L"return", L"static", L"super", L"switch", L"this", L"throw",
    L"true", L"try", L"typeof", L"var", L"void", L"while", L"with", L"yield",
    // Names that cannot be given a handler: assigning to them throws or does nothing.
    L"undefined", L"NaN", L"Infinity",
    // The runtime's objects, through which the generated works call it.
    L"page", L"app", L"config", L"api",
};

// Names the generated script gives a meaning of its own: the built-ins it
// calls, the parameters of its handlers, and what a component named so
// would hide or be hidden by inside a handler.
constexpr std::wstring_view kScriptOwnNames[] = {
    L"Number", L"String", L"eval", L"arguments", L"data", L"itemText", L"itemData", L"type", L"requestCode",
    L"jsonResult",
};

// "Work" and a number: the function of the work of that seq.
bool IsWorkFunctionName(std::wstring_view name) {
  constexpr std::wstring_view prefix = L"Work";
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  return std::all_of(name.begin() + prefix.size(), name.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

constexpr unsigned kScriptOwnNameId = 9170;

void Tell(const std::wstring& text) {
  pellora::ui::AfxMessageBox(text, pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}

// The character at k, both halves of a pair.
std::wstring_view CharacterAt(std::wstring_view text, size_t k) {
  const bool pair = k + 1 < text.size() && text[k] >= 0xD800 && text[k] <= 0xDBFF && text[k + 1] >= 0xDC00 &&
                    text[k + 1] <= 0xDFFF;
  return text.substr(k, pair ? 2 : 1);
}

void TellCharacter(std::wstring_view units, const std::wstring& field, unsigned messageId = 9090) {
  Tell(FormatLangString(messageId, {ShownCharacter(units), field}));
}

// The first character outside CP949, told; true when there is none.
bool FitsServiceCodePage(std::wstring_view text, const std::wstring& field, unsigned messageId = 9090) {
  const pellora::codepage::UnheldCharacter bad = pellora::codepage::FindCharNotInCp949(text);
  if (!bad.found()) return true;
  TellCharacter(text.substr(bad.offset, bad.length), field, messageId);
  return false;
}

}  // namespace

bool IsScriptNameStart(wchar_t c) { return !IsSurrogate(c) && InRanges(kNameStartRanges, c); }
bool IsScriptNamePart(wchar_t c) { return !IsSurrogate(c) && InRanges(kNamePartRanges, c); }
bool IsDecimalDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= 0xFF10 && c <= 0xFF19); }

bool IsReservedScriptName(std::wstring_view name) {
  return std::find(std::begin(kReservedWords), std::end(kReservedWords), name) != std::end(kReservedWords);
}

ScriptNameFault FindScriptNameFault(std::wstring_view name, size_t* at) {
  if (at) *at = 0;
  if (name.empty()) return ScriptNameFault::None;
  const size_t bad = FindRefusedCharacter(name, TextPlace::ScriptName);
  if (bad != std::wstring_view::npos) {
    if (at) *at = bad;
    return ScriptNameFault::Character;
  }
  if (!IsScriptNameStart(name[0])) return IsDecimalDigit(name[0]) ? ScriptNameFault::LeadingDigit : ScriptNameFault::Character;
  return IsReservedScriptName(name) ? ScriptNameFault::Reserved : ScriptNameFault::None;
}

std::wstring ShownText(std::wstring_view text) {
  std::wstring shown;
  for (size_t k = 0; k < text.size();) {
    const std::wstring_view character = CharacterAt(text, k);
    shown += ShownCharacter(character);
    k += character.size();
  }
  return shown;
}

bool IsComponentScriptName(std::wstring_view id) {
  return !id.empty() && FindScriptNameFault(id) == ScriptNameFault::None;
}

bool IsScriptOwnName(std::wstring_view name) {
  return IsWorkFunctionName(name) ||
         std::find(std::begin(kScriptOwnNames), std::end(kScriptOwnNames), name) != std::end(kScriptOwnNames);
}

size_t FindRefusedCharacter(std::wstring_view text, TextPlace place) {
  const bool xml = InXml(place);
  for (size_t k = 0; k < text.size(); ++k) {
    const wchar_t c = text[k];
    if (xml && !IsXmlChar(static_cast<char32_t>(c))) return k;
    if (Refuses(place, c)) return k;
  }
  return std::wstring_view::npos;
}

bool AcceptText(std::wstring_view text, TextPlace place, const std::wstring& field, unsigned messageId) {
  if (place == TextPlace::ServiceName) return true;
  const size_t at = FindRefusedCharacter(text, place);
  if (at != std::wstring_view::npos) {
    TellCharacter(CharacterAt(text, at), field, messageId);
    return false;
  }
  return FitsServiceCodePage(text, field, messageId);
}

bool AcceptScriptName(std::wstring_view name, const std::wstring& field) {
  size_t at = 0;
  const std::wstring shown(name);
  switch (FindScriptNameFault(name, &at)) {
    case ScriptNameFault::None: return FitsServiceCodePage(name, field);
    case ScriptNameFault::Character: TellCharacter(CharacterAt(name, at), field); return false;
    case ScriptNameFault::LeadingDigit: Tell(FormatLangString(9099, {shown, field})); return false;
    case ScriptNameFault::Reserved: Tell(FormatLangString(9100, {shown, field})); return false;
  }
  return false;
}

bool AcceptComponentId(std::wstring_view id) {
  const std::wstring shown(id);
  if (!id.empty() && IsDecimalDigit(id[0])) {
    Tell(FormatLangString(9080, {shown}));
    return false;
  }
  // What GetValidID leaves is letters and digits: only a taken name remains.
  if (!id.empty() && !IsComponentScriptName(id)) {
    Tell(FormatLangString(9081, {shown}));
    return false;
  }
  // A stored component of such a name keeps its handlers; a new one is
  // not given a name the script's own texts would hide or be hidden by.
  if (IsScriptOwnName(id)) {
    Tell(FormatLangString(kScriptOwnNameId, {shown}));
    return false;
  }
  return true;
}
