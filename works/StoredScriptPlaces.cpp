#include "works/StoredScriptPlaces.h"

#include "xml/XmlNodeScanner.h"
#include "xml/XmlStructure.h"

namespace {

constexpr size_t npos = std::wstring_view::npos;

bool StartsWith(std::wstring_view text, size_t pos, std::wstring_view what) {
  return text.compare(pos, what.size(), what) == 0;
}

size_t SkipBlanks(std::wstring_view text, size_t pos) {
  while (pos < text.size() && IsXmlSpace(text[pos])) ++pos;
  return pos;
}

bool IsBlankText(std::wstring_view text) { return text.find_first_not_of(L" \t\r\n") == npos; }

// A start tag written as XML writes one; any other is a character.
ScriptMarkup ReadStartTag(std::wstring_view text, size_t pos) {
  const size_t end = XmlWrittenTagEnd(text, pos);
  if (end == npos) return {ScriptMarkupKind::Character, pos + 1, {}};
  const ScriptMarkupKind kind = text[end - 2] == L'/' ? ScriptMarkupKind::EmptyTag : ScriptMarkupKind::StartTag;
  return {kind, end, XmlTagNameAt(text, pos)};
}

}  // namespace

ScriptMarkup ReadScriptMarkup(std::wstring_view text, size_t pos) {
  const ScriptMarkup character{ScriptMarkupKind::Character, pos + 1, {}};
  // What opens no markup for any reader is a character here too; the rest
  // must also read whole as a tag.
  if (!XmlOpensMarkup(text, pos)) return character;
  if (const XmlSectionMarks section = XmlSectionAt(text, pos); section.openLength) {
    const bool cdata = section.close == L"]]>";
    // A processing instruction is named; "<?" alone opens none.
    if (!cdata && section.close == L"?>" && XmlNameEnd(text, pos + 2) == pos + 2) return character;
    const size_t close = text.find(section.close, pos + section.openLength);
    if (close == npos) return cdata ? ScriptMarkup{ScriptMarkupKind::OpenCData, text.size(), {}} : character;
    return {cdata ? ScriptMarkupKind::CData : ScriptMarkupKind::Comment, close + section.close.size(), {}};
  }
  if (StartsWith(text, pos, L"</")) {
    const size_t nameEnd = XmlNameEnd(text, pos + 2);
    const size_t close = SkipBlanks(text, nameEnd);
    if (nameEnd == pos + 2 || close >= text.size() || text[close] != L'>') return character;
    return {ScriptMarkupKind::EndTag, close + 1, text.substr(pos + 2, nameEnd - pos - 2)};
  }
  return ReadStartTag(text, pos);
}

namespace {

// How an element, a child of the document element root, reads from its
// content's start to its own end tag. An end tag of no open element is a
// lone one, passed over, unless it is root's: that ends the element's
// parent first.
struct ElementRead {
  size_t contentEnd = 0, end = 0;
  bool ended = false;  // false: the text ends, a CDATA section stays open or root's end tag comes first
  bool sound = true;   // false: a "<" that opens no markup, a lone end tag or an inner element left unended
};

ElementRead ReadElement(std::wstring_view text, size_t from, std::wstring_view name, std::wstring_view root) {
  ElementRead read;
  std::vector<std::wstring_view> open{name};
  for (size_t at = text.find(L'<', from); at != npos; at = text.find(L'<', at)) {
    const ScriptMarkup m = ReadScriptMarkup(text, at);
    switch (m.kind) {
      case ScriptMarkupKind::Character: read.sound = false; break;
      case ScriptMarkupKind::OpenCData: return read;
      case ScriptMarkupKind::StartTag: open.push_back(m.name); break;
      case ScriptMarkupKind::EmptyTag:
      case ScriptMarkupKind::Comment:
      case ScriptMarkupKind::CData: break;
      case ScriptMarkupKind::EndTag: {
        size_t depth = open.size();
        while (depth > 0 && open[depth - 1] != m.name) --depth;
        if (depth == 0 && m.name == root) return read;
        if (depth != open.size()) read.sound = false;
        if (depth == 0) break;
        open.resize(depth - 1);
        if (open.empty()) {
          read.contentEnd = at;
          read.end = m.end;
          read.ended = true;
          return read;
        }
        break;
      }
    }
    at = m.end;
  }
  return read;
}

// The document element's name: its first start tag's.
std::wstring_view RootName(std::wstring_view xml) {
  for (size_t at = xml.find(L'<'); at != npos; at = xml.find(L'<', at)) {
    const ScriptMarkup m = ReadScriptMarkup(xml, at);
    if (m.kind == ScriptMarkupKind::StartTag || m.kind == ScriptMarkupKind::EmptyTag) return m.name;
    at = m.end;
  }
  return {};
}

// Whether the text from pos on reads as the rest of the document: blanks,
// comments and whole elements, then the document element's end tag (or
// the text's end), then nothing but blanks.
bool ReadsOnWhole(std::wstring_view xml, size_t pos, std::wstring_view root) {
  for (;;) {
    const size_t at = xml.find(L'<', pos);
    if (!IsBlankText(xml.substr(pos, at == npos ? npos : at - pos))) return false;
    if (at == npos) return true;
    const ScriptMarkup m = ReadScriptMarkup(xml, at);
    switch (m.kind) {
      case ScriptMarkupKind::Comment:
      case ScriptMarkupKind::EmptyTag: pos = m.end; break;
      case ScriptMarkupKind::StartTag: {
        const ElementRead element = ReadElement(xml, m.end, m.name, root);
        if (!element.ended) return false;
        pos = element.end;
        break;
      }
      case ScriptMarkupKind::EndTag: return m.name == root && IsBlankText(xml.substr(m.end));
      default: return false;
    }
  }
}

constexpr std::wstring_view kScript = L"SCRIPT";

bool IsSectionStart(const ScriptMarkup& m) {
  return (m.kind == ScriptMarkupKind::StartTag || m.kind == ScriptMarkupKind::EmptyTag) &&
         (m.name == L"WORKMANAGER" || m.name == L"UITEMPLATE");
}

// Where an element that does not end at an end tag of its own ends (see
// ScriptPlace). When the document reads on whole after none of them, the
// last SCRIPT end tag is taken, else the first section, else the document's
// end: as far as the script reaches while the sections after it still stand.
void PlaceOpenEnd(std::wstring_view xml, std::wstring_view root, ScriptPlace* place) {
  size_t lastEndTag = npos, lastEnd = 0, firstSection = npos, rootEnd = npos;
  const auto endAt = [&](size_t at) {
    // The blanks in front of a section stay the document's, not the script's.
    size_t k = at;
    while (k > place->contentStart && IsXmlSpace(xml[k - 1])) --k;
    place->contentEnd = place->end = k;
  };
  for (size_t at = xml.find(L'<', place->contentStart); at != npos; at = xml.find(L'<', at + 1)) {
    const wchar_t next = at + 1 < xml.size() ? xml[at + 1] : 0;
    if (next != L'/' && next != L'W' && next != L'U') continue;
    const ScriptMarkup m = ReadScriptMarkup(xml, at);
    if (m.kind == ScriptMarkupKind::EndTag && m.name == kScript) {
      if (ReadsOnWhole(xml, m.end, root)) {
        place->contentEnd = at;
        place->end = m.end;
        return;
      }
      lastEndTag = at;
      lastEnd = m.end;
    } else if (IsSectionStart(m) || (m.kind == ScriptMarkupKind::EndTag && m.name == root)) {
      if (ReadsOnWhole(xml, at, root)) return endAt(at);
      if (m.kind == ScriptMarkupKind::EndTag) rootEnd = at;
      else if (firstSection == npos) firstSection = at;
    }
  }
  if (lastEndTag != npos) {
    place->contentEnd = lastEndTag;
    place->end = lastEnd;
  } else if (firstSection != npos) {
    endAt(firstSection);
  } else {
    endAt(rootEnd != npos ? rootEnd : xml.size());
  }
}

}  // namespace

std::vector<ScriptPlace> FindScriptPlaces(std::wstring_view xml) {
  std::vector<ScriptPlace> places;
  // A text without the tag's letters is not walked tag by tag.
  if (xml.find(L"<SCRIPT") == npos) return places;
  const std::wstring_view root = RootName(xml);
  for (size_t from = 0; xml.find(L"<SCRIPT", from) != npos;) {
    XmlElementSpan span;
    if (!FindXmlElement(xml.substr(from), kScript, &span)) break;
    ScriptPlace place;
    place.start = from + span.start;
    place.contentStart = from + span.contentStart;
    if (span.ended && span.contentStart == span.end) {  // written empty
      place.contentEnd = place.end = place.contentStart;
    } else if (const ElementRead read = ReadElement(xml, place.contentStart, kScript, root); read.ended) {
      place.contentEnd = read.contentEnd;
      place.end = read.end;
      place.sound = read.sound;
    } else {
      place.sound = false;
      PlaceOpenEnd(xml, root, &place);
    }
    places.push_back(place);
    from = place.end;
  }
  return places;
}
