// The SCRIPT section: the system script generated from the screen's works,
// then the user's own script, in one CDATA block. A stored section is read
// by its structure, as an XML reader reads the element's text, so a screen
// another writer stored keeps its user script; it is written back in this
// writer's own form.
#include <algorithm>

#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"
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

// Where the stored section stands: its element as the structure has it.
// When its markup breaks before its end tag (a CDATA section left open, in
// which no markup counts), the section runs to its last end tag: the one
// after which the document goes on without another, so no stored text of
// the script is left behind the section.
struct ScriptPlace {
  size_t start = 0, contentStart = 0, contentEnd = 0, end = 0;
  bool sound = true;  // false: the markup broke, the end was sought as above
};

// Unplaced: a SCRIPT element whose markup breaks with no end tag after it.
enum class ScriptFound { None, Placed, Unplaced };

constexpr std::wstring_view kEndTag = L"</SCRIPT>";

// The last end tag from the first one after from on, as the structure after
// that first one has it: one in a later comment, CDATA section or quoted
// value is none. npos without any.
size_t LastEndTag(std::wstring_view xml, size_t from) {
  size_t last = xml.find(kEndTag, from);
  if (last == std::wstring_view::npos) return last;
  for (size_t at = xml.find(L'<', last + kEndTag.size()); at != std::wstring_view::npos; at = xml.find(L'<', at)) {
    const size_t end = XmlMarkupEnd(xml, at);
    if (end == std::wstring_view::npos) break;
    if (xml.compare(at, kEndTag.size(), kEndTag) == 0) last = at;
    at = end;
  }
  return last;
}

ScriptFound FindScript(std::wstring_view xml, ScriptPlace* place) {
  // A text without the tag's letters is not walked tag by tag.
  XmlElementSpan span;
  if (xml.find(L"<SCRIPT") == std::wstring_view::npos || !FindXmlElement(xml, L"SCRIPT", &span))
    return ScriptFound::None;
  place->start = span.start;
  place->contentStart = span.contentStart;
  place->sound = span.ended;
  if (span.ended) {
    place->contentEnd = span.contentEnd;
    place->end = span.end;
    return ScriptFound::Placed;
  }
  const size_t close = LastEndTag(xml, span.contentStart);
  if (close == std::wstring_view::npos) return ScriptFound::Unplaced;
  place->contentEnd = close;
  place->end = close + kEndTag.size();
  return ScriptFound::Placed;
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
// the section's end tag (the blanks its writer put in front of that tag
// left out), and a "<" that opens no markup is a character of the text.
StoredScript ReadStoredScript(std::wstring_view xml) {
  StoredScript out;
  ScriptPlace place;
  if (FindScript(xml, &place) != ScriptFound::Placed) return out;
  struct Piece {
    std::wstring text;
    bool data;
  };
  std::vector<Piece> pieces;
  bool whole = true;
  for (size_t pos = place.contentStart; pos < place.contentEnd;) {
    if (xml.compare(pos, kCDataOpen.size(), kCDataOpen) == 0) {
      size_t from = pos + kCDataOpen.size();
      const size_t close = xml.find(kCDataClose, from);
      const bool cut = close == std::wstring_view::npos || close > place.contentEnd;
      std::wstring_view data = xml.substr(from, (cut ? place.contentEnd : close) - from);
      // A section cut off by the end tag holding blanks only is the line end
      // its writer put before the end tag: nothing of the script is lost.
      if (cut && IsBlank(data)) break;
      if (cut) {
        whole = false;
        data = WithoutTrailingBlanks(data);
      }
      const bool first = std::none_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.data; });
      if (first) data.remove_prefix(LineEndAt(data, 0));
      pieces.push_back({std::wstring(data), true});
      if (cut) break;
      pos = close + kCDataClose.size();
      continue;
    }
    if (xml[pos] == L'<') {
      const size_t end = XmlMarkupEnd(xml, pos);
      if (end != std::wstring_view::npos && end <= place.contentEnd) {
        pos = end;
        continue;
      }
      whole = false;
      pieces.push_back({L"<", false});
      ++pos;
      continue;
    }
    const size_t next = std::min(xml.find(L'<', pos), place.contentEnd);
    const std::wstring_view raw = xml.substr(pos, next - pos);
    pieces.push_back({IsBlank(raw) ? std::wstring(raw) : DecodeXmlEntities(raw), false});
    pos = next;
  }
  const auto firstData = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.data; });
  const auto lastData = std::find_if(pieces.rbegin(), pieces.rend(), [](const Piece& p) { return p.data; });
  std::wstring script;
  for (auto it = pieces.begin(); it != pieces.end(); ++it) {
    const bool framing = !it->data && IsBlank(it->text) && firstData != pieces.end() &&
                         (it < firstData || it > lastData.base() - 1);
    if (!framing) script += it->text;
  }
  size_t markerAt = 0;
  const size_t user = AfterMarkerLine(script, 0, &markerAt);
  out.system = user == std::wstring::npos ? script : script.substr(0, markerAt);
  if (user != std::wstring::npos) out.user = script.substr(user);
  out.whole = whole;
  return out;
}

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

}  // namespace

bool RecordWorks::BuildScriptSection(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq,
                                    const std::wstring& userScript) {
  size_t from = 0, to = 0;
  ScriptPlace place;
  const ScriptFound found = FindScript(xml, &place);
  if (found == ScriptFound::Placed) {
    from = place.start;
    to = place.end + LineEndAt(xml, place.end);
  } else if (found == ScriptFound::Unplaced || !works::FindPlaceAfterHead(xml, &from, &to)) {
    return false;  // a section that cannot be found whole is left alone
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
  ScriptPlace place;
  if (FindScript(xml, &place) != ScriptFound::Placed || place.sound) return false;
  const StoredScript script = ReadStoredScript(xml);
  xml = ReplaceUserScript(xml, script.system, script.user);
  return true;
}

std::wstring RecordWorks::ReplaceUserScript(const std::wstring& xml, const std::wstring& systemScript,
                                           const std::wstring& userScript) {
  ScriptPlace place;
  const ScriptFound found = FindScript(xml, &place);
  if (found == ScriptFound::Placed) {
    std::wstring result = works::Left(xml, place.start) + kSectionOpen;
    AppendCData(result, systemScript);
    if (!userScript.empty()) {
      result += kUserMarker;
      AppendCData(result, userScript);
    }
    return result + kSectionClose + works::From(xml, place.end);
  }
  size_t headEnd = 0;
  if (found == ScriptFound::Unplaced || !works::FindHeadEnd(xml, &headEnd)) return {};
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
