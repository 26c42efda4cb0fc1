/*
 * Two checks of typed text, each a run of tests that stops at the first failure. It fills a
 * language string with the offending text, shows it in a warning box through Tell and returns
 * false, so one message is shown per attempt.
 */
#include "appbase/ScriptText.h"

#include <algorithm>
#include <iterator>

#include "appbase/CheckedFormat.h"
#include "platform/ui.h"

namespace {

// The script's reserved words, the strict ones and its literals included:
// none of them can stand before ".onClick".
constexpr std::wstring_view kReservedWords[] = {
    L"await",    L"break",   L"case",       L"catch",     L"class",     L"const",  L"continue",
    L"debugger", L"default", L"delete",     L"do",        L"else",      L"enum",   L"export",
    L"extends",  L"false",   L"finally",    L"for",       L"function",  L"if",     L"implements",
    L"import",   L"in",      L"instanceof", L"interface", L"let",       L"new",    L"null",
    L"package",  L"private", L"protected",  L"public",    L"return",    L"static", L"super",
    L"switch",   L"this",    L"throw",      L"true",      L"try",       L"typeof", L"var",
    L"void",     L"while",   L"with",       L"yield",
};

// Only ASCII digits count here, and an empty ID does not start with a digit.
bool StartsWithDigit(std::wstring_view id) { return !id.empty() && id[0] >= L'0' && id[0] <= L'9'; }

bool IsReservedWord(std::wstring_view id) {
  // An exact, case-sensitive match against the whole ID, so "If" or "classes" passes.
  return std::find(std::begin(kReservedWords), std::end(kReservedWords), id) != std::end(kReservedWords);
}

void Tell(const std::wstring& text) {
  pellora::ui::AfxMessageBox(text, pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
}

}  // namespace

bool AcceptComponentId(std::wstring_view id) {
  const std::wstring shown(id);
  // The digit test comes first. An empty ID fails neither test and returns true.
  if (StartsWithDigit(id)) {
    Tell(FormatLangString(9080, {shown}));
    return false;
  }
  if (IsReservedWord(id)) {
    Tell(FormatLangString(9081, {shown}));
    return false;
  }
  return true;
}

bool AcceptDbColumnValue(std::wstring_view value, std::wstring_view column) {
  const std::wstring name(column);
  // find_first_of gives the earliest of the six characters by position, so for a:b"c the ':' at 1
  // is the one told, with the column name.
  const size_t at = value.find_first_of(L"#:\"\\<&");
  if (at != std::wstring_view::npos) {
    Tell(FormatLangString(9082, {std::wstring(1, value[at]), name}));
    return false;
  }
  // A lone '>' is allowed, so the sequence that ends CDATA needs its own search, made only after
  // no single character was found.
  if (value.find(L"]]>") != std::wstring_view::npos) {
    Tell(FormatLangString(9083, {L"]]>", name}));
    return false;
  }
  return true;
}
