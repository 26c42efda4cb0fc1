// The SCRIPT section: the system script generated from the screen's works,
// then the user's own script, in one CDATA block. A stored section is read
// by its structure, as an XML reader reads the element's text, so a screen
// another writer stored keeps its user script; it is written back in this
// writer's own form.
#include <algorithm>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"
#include "works/StoredScriptPlaces.h"
#include "works/WorkText.h"
#include "xml/XmlEntities.h"
#include "xml/XmlStructure.h"

namespace {

constexpr std::wstring_view kCDataOpen = L"<![CDATA[";
constexpr std::wstring_view kCDataClose = L"]]>";
constexpr std::wstring_view kMarker = L"//USER_SCRIPT";
const std::wstring kSectionOpen = L"<SCRIPT>\r\n<![CDATA[\r\n";
const std::wstring kSectionClose = L"]]>\r\n</SCRIPT>";
const std::wstring kUserMarker = L"//USER_SCRIPT\r\n";
const std::wstring kBodyMarker = L"#SCRIPT_BODY#\r\n";

bool IsBlank(std::wstring_view text) {
  return text.find_first_not_of(L" \t\r\n") == std::wstring_view::npos;
}

// The marker line: the marker, blanks, then a line end (any form) or the
// end of the text. The position after it; npos without one.
size_t AfterMarkerLine(std::wstring_view text, size_t from, size_t* markerAt) {
  for (size_t at = text.find(kMarker, from); at != std::wstring_view::npos; at = text.find(kMarker, at + 1)) {
    size_t k = at + kMarker.size();
    while (k < text.size() && (text[k] == L' ' || text[k] == L'\t')) ++k;
    const size_t lineEnd = LineEndAt(text, k);
    if (lineEnd == 0 && k < text.size()) continue;
    *markerAt = at;
    return k + lineEnd;
  }
  return std::wstring_view::npos;
}

struct StoredScript {
  std::wstring system;
  std::wstring user;
  bool whole = true;
};

std::wstring_view WithoutTrailingBlanks(std::wstring_view text) {
  const size_t last = text.find_last_not_of(L" \t\r\n");
  return text.substr(0, last == std::wstring_view::npos ? 0 : last + 1);
}

// The element's text as a reader has it: CDATA sections as they stand,
// character data decoded, the text inside child elements with it, and no
// markup (tags, comments, processing instructions). The writer's framing is
// not the script's: blanks before the first section and after the last,
// and the line end right after the first section's start. Where no reader
// can read it, it is read as far as it goes: a section left open runs to
// the element's end (the blanks its writer put in front of that end left
// out), and a "<" that opens no markup is a character of the text. whole
// turns false where text was read so.
std::wstring ReadScriptText(std::wstring_view xml, const ScriptPlace& place, bool* whole) {
  struct Piece {
    std::wstring text;
    bool data;
  };
  std::vector<Piece> pieces;
  for (size_t pos = place.contentStart; pos < place.contentEnd;) {
    if (xml[pos] != L'<') {
      const size_t next = std::min(xml.find(L'<', pos), place.contentEnd);
      const std::wstring_view raw = xml.substr(pos, next - pos);
      pieces.push_back({IsBlank(raw) ? std::wstring(raw) : DecodeXmlEntities(raw), false});
      pos = next;
      continue;
    }
    const ScriptMarkup m = ReadScriptMarkup(xml, pos);
    if (m.kind == ScriptMarkupKind::CData || m.kind == ScriptMarkupKind::OpenCData) {
      const size_t from = pos + kCDataOpen.size();
      const bool cut = m.kind == ScriptMarkupKind::OpenCData || m.end > place.contentEnd;
      std::wstring_view data = xml.substr(from, (cut ? place.contentEnd : m.end - kCDataClose.size()) - from);
      // A section cut off by the end tag holding blanks only is the line end
      // its writer put before the end tag: nothing of the script is lost.
      if (cut && IsBlank(data)) break;
      if (cut) {
        *whole = false;
        data = WithoutTrailingBlanks(data);
      }
      const bool first = std::none_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.data; });
      if (first) data.remove_prefix(LineEndAt(data, 0));
      pieces.push_back({std::wstring(data), true});
      if (cut) break;
      pos = m.end;
      continue;
    }
    if (m.kind != ScriptMarkupKind::Character && m.end <= place.contentEnd) {
      pos = m.end;
      continue;
    }
    *whole = false;
    pieces.push_back({L"<", false});
    ++pos;
  }
  const auto firstData = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.data; });
  const auto lastData = std::find_if(pieces.rbegin(), pieces.rend(), [](const Piece& p) { return p.data; });
  std::wstring script;
  for (auto it = pieces.begin(); it != pieces.end(); ++it) {
    const bool framing = !it->data && IsBlank(it->text) && firstData != pieces.end() &&
                         (it < firstData || it > lastData.base() - 1);
    if (!framing) script += it->text;
  }
  return script;
}

// A SCRIPT element's text as the system script and the user script.
StoredScript SplitAtMarker(const std::wstring& script) {
  StoredScript out;
  size_t markerAt = 0;
  const size_t user = AfterMarkerLine(script, 0, &markerAt);
  out.system = user == std::wstring::npos ? script : script.substr(0, markerAt);
  if (user != std::wstring::npos) out.user = script.substr(user);
  return out;
}

// The screen's script: its SCRIPT element's text split at the marker line.
// The text of any further SCRIPT element the stored screen holds goes to the
// end of the user script, on a line of its own, so a save keeps it; that
// is told as a script not read whole.
StoredScript ReadStoredScript(std::wstring_view xml, const std::vector<ScriptPlace>& places) {
  if (places.empty()) return {};
  bool whole = true;
  StoredScript out = SplitAtMarker(ReadScriptText(xml, places[0], &whole));
  for (size_t i = 1; i < places.size(); ++i) {
    const std::wstring more = ReadScriptText(xml, places[i], &whole);
    if (IsBlank(more)) continue;
    whole = false;
    if (!out.user.empty() && LineEndAt(out.user, out.user.size() - 1) == 0) out.user += L"\r\n";
    out.user += more;
  }
  out.whole = whole;
  return out;
}

StoredScript ReadStoredScript(std::wstring_view xml) { return ReadStoredScript(xml, FindScriptPlaces(xml)); }

// Text inside a CDATA section: a "]]>" of its own is split across two
// sections, which a reader joins again.
void AppendCData(std::wstring& out, std::wstring_view text) {
  for (size_t at = text.find(kCDataClose); at != std::wstring_view::npos; at = text.find(kCDataClose)) {
    out.append(text.substr(0, at + 2));
    out += L"]]><![CDATA[";
    text.remove_prefix(at + 2);
  }
  out.append(text);
}

// A section in this writer's own form.
std::wstring WrittenSection(const StoredScript& script) {
  std::wstring out = kSectionOpen;
  AppendCData(out, script.system);
  if (!script.user.empty()) {
    out += kUserMarker;
    AppendCData(out, script.user);
  }
  return out + kSectionClose;
}

// The SCRIPT elements after the screen's own, whose text the user script
// read from the text holds: a save writes the one section.
void RemoveLaterScripts(std::wstring& xml, const std::vector<ScriptPlace>& places) {
  for (size_t i = places.size(); i-- > 1;)
    xml.erase(places[i].start, places[i].end + LineEndAt(xml, places[i].end) - places[i].start);
}

}  // namespace

bool RecordWorks::BuildScriptSection(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq,
                                    const std::wstring& userScript) {
  size_t from = 0, to = 0;
  if (const std::vector<ScriptPlace> places = FindScriptPlaces(xml); !places.empty()) {
    RemoveLaterScripts(xml, places);
    from = places[0].start;
    to = places[0].end + LineEndAt(xml, places[0].end);
  } else if (!works::FindPlaceAfterHead(xml, &from, &to)) {
    return false;
  }
  // Built in the record's own buffer, whose room stays from save to save,
  // and put in place of the old section within the document's own room.
  // The old section's size is a fair guess of the new one's, so a first
  // save that replaces one grows the buffer once, not step by step.
  // Blocks are appended in the order they would take in front of the body
  // marker; the marker itself is never placed among the user's texts.
  std::wstring& body = m_sectionText;
  body.clear();
  body.reserve(to - from);
  body += kSectionOpen;
  for (const WorkRecord& w : m_works)
    if (w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq && w.seq != -1)
      BuildWorkFunction(body, w);
  BuildComponentResultHandlers(body, projectSeq, versionSeq, uiSeq);
  BuildApiResultHandler(body, projectSeq, versionSeq, uiSeq);
  // A user script keeps losing the body marker's text, as stored screens
  // have always had it.
  if (!userScript.empty()) {
    body += kUserMarker;
    AppendCData(body, ReplaceIfPresent(userScript, kBodyMarker, L""));
  }
  body += kSectionClose;
  body += L"\r\n";
  xml.replace(from, to - from, body);
  return true;
}

std::wstring RecordWorks::ExtractUserScript(const std::wstring& xml) { return ReadStoredScript(xml).user; }

std::wstring RecordWorks::ExtractSystemScript(const std::wstring& xml) { return ReadStoredScript(xml).system; }

bool RecordWorks::IsUserScriptReadWhole(const std::wstring& xml) { return ReadStoredScript(xml).whole; }

bool RecordWorks::MendScriptSection(std::wstring& xml) {
  const std::vector<ScriptPlace> places = FindScriptPlaces(xml);
  bool mended = false;
  // From the last, so the places in front stay where they were found.
  for (size_t i = places.size(); i-- > 0;) {
    const ScriptPlace& place = places[i];
    if (place.sound) continue;
    bool whole = true;
    const std::wstring text = ReadScriptText(xml, place, &whole);
    const std::wstring section = i == 0 ? WrittenSection(SplitAtMarker(text)) : WrittenSection({text, L"", true});
    xml.replace(place.start, place.end - place.start, section);
    mended = true;
  }
  return mended;
}

std::wstring RecordWorks::ReplaceUserScript(const std::wstring& xml, const std::wstring& systemScript,
                                           const std::wstring& userScript) {
  if (const std::vector<ScriptPlace> places = FindScriptPlaces(xml); !places.empty()) {
    std::wstring text = xml;
    RemoveLaterScripts(text, places);
    return works::Left(text, places[0].start) + WrittenSection({systemScript, userScript, true}) +
           works::From(text, places[0].end);
  }
  size_t headEnd = 0;
  if (!works::FindHeadEnd(xml, &headEnd)) return {};
  std::wstring result = works::Left(xml, headEnd) + L"\r\n" + kSectionOpen + kUserMarker;
  AppendCData(result, userScript);
  return result + L"\r\n" + kSectionClose + works::From(xml, headEnd);
}

void RecordWorks::InsertScriptText(std::wstring& target, const std::wstring& anchor, const std::wstring& marker,
                                  const std::wstring& text) {
  const size_t at = anchor.empty() ? std::wstring::npos : target.find(anchor);
  size_t place = target.find(marker, at == std::wstring::npos ? 0 : at);
  if (place == std::wstring::npos) place = 0;  // no marker: in front of everything
  target.insert(place, text);
}

void RecordWorks::IndentText(std::wstring& text, const std::wstring& lineEnd, int depth) {
  for (int i = 0; i < depth; ++i) {
    text.insert(0, 1, L'\t');
    if (!lineEnd.empty() && text.find(lineEnd) != std::wstring::npos)
      text = ReplaceIfPresent(text, lineEnd, lineEnd + L"\t");
  }
}
