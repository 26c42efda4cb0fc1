// The WORKMANAGER section: every live work of a screen as a WORK element,
// and the reader that turns the elements back into records, each by its
// own start tag and child rows. Texts are written as they stand and read
// back as they stand between their quotes, but for the names
// given outside the works (HoldsGivenNames), which are written with XML
// references: a value stored raw by an older writer reads as it stands.
// That writer also left a double quote raw inside a value: the value is cut
// at it, as that writer's reader cut it, and the rest of the work and every
// work after it read on.
#include <algorithm>
#include <cassert>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "appbase/WorkGivenNames.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"
#include "works/WorkText.h"
#include "xml/ScreenXmlValues.h"
#include "xml/XmlAttributeScan.h"
#include "xml/XmlEntities.h"
#include "xml/XmlStoredAttributes.h"
#include "xml/XmlStructure.h"

using works::Dec;
using works::DecByte;

namespace {

std::wstring HexOf(unsigned value) {
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  std::wstring hex;
  do {
    hex.insert(hex.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value);
  return hex;
}

const std::wstring kSectionStart = L"<WORKMANAGER>";
const std::wstring kSectionEnd = L"</WORKMANAGER>\r\n";

// The section is written twice by the same code: once into a TextLength,
// to learn its size, then through a TextCursor straight into the room made
// for it in the document. Each element is appended whole, in order, so no
// marker is ever searched for in text that holds the user's names and values.
struct TextLength {
  size_t units = 0;
  // A literal's length is known without a search for its end.
  template <size_t N>
  TextLength& operator+=(const wchar_t (&literal)[N]) {
    units += N - 1;
    return *this;
  }
  TextLength& operator+=(std::wstring_view text) {
    units += text.size();
    return *this;
  }
  TextLength& operator+=(wchar_t) {
    ++units;
    return *this;
  }
};

struct TextCursor {
  wchar_t* at;
  template <size_t N>
  TextCursor& operator+=(const wchar_t (&literal)[N]) {
    at = std::copy(literal, literal + N - 1, at);
    return *this;
  }
  TextCursor& operator+=(std::wstring_view text) {
    at = std::copy(text.begin(), text.end(), at);
    return *this;
  }
  TextCursor& operator+=(wchar_t c) {
    *at++ = c;
    return *this;
  }
};

// A control character has no reference XML accepts; it goes as the one of
// its stand-in in the private use area, which no name of the service's
// code page holds, and comes back from it.
constexpr wchar_t kControlStandIn = 0xE000;

bool IsStandInControl(wchar_t c) {
  return (c >= 0x01 && c <= 0x08) || c == 0x0B || c == 0x0C || (c >= 0x0E && c <= 0x1F);
}

std::wstring EscapeServiceNames(const std::wstring& value) {
  std::wstring out;
  out.reserve(value.size());
  for (const wchar_t c : value) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      case L'"': out += L"&quot;"; break;
      case L'\t': out += L"&#9;"; break;
      case L'\n': out += L"&#10;"; break;
      case L'\r': out += L"&#13;"; break;
      default:
        if (IsStandInControl(c)) {
          out += L"&#x";
          out += HexOf(kControlStandIn + c);
          out += L';';
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::wstring UnescapeServiceNames(const std::wstring& value) {
  if (value.find(L'&') == std::wstring::npos) return value;
  std::wstring out;
  out.reserve(value.size());
  for (size_t k = 0; k < value.size(); ++k) {
    if (value[k] == L'&') {
      const size_t semi = value.find(L';', k);
      const std::wstring_view name =
          semi == std::wstring::npos ? std::wstring_view() : std::wstring_view(value).substr(k + 1, semi - k - 1);
      wchar_t c = 0;
      if (name == L"amp") c = L'&';
      else if (name == L"lt") c = L'<';
      else if (name == L"gt") c = L'>';
      else if (name == L"quot") c = L'"';
      else if (name == L"apos") c = L'\'';
      else if (name.size() > 1 && name[0] == L'#') {
        const long long code = NumericReferenceValue(name.substr(1));
        if (code > 0 && code <= 0x10FFFF) c = static_cast<wchar_t>(code);
      }
      if (c) {
        if (c >= kControlStandIn && IsStandInControl(static_cast<wchar_t>(c - kControlStandIn))) c -= kControlStandIn;
        out += c;
        k = semi;
        continue;
      }
    }
    out += value[k];
  }
  return out;
}

// name="value" with the opening space, the value as it stands. A value
// holds a double quote only when it was stored between single quotes (the
// editors refuse one, and a raw one an older writer left is cut at): it
// goes back between single quotes, so that it reads back as it stands and
// the section stays well-formed. One that also holds a single quote has no
// such form; its double quotes go as references.
template <typename Out>
void AppendAttribute(Out& e, std::wstring_view name, std::wstring_view value) {
  e += L' ';
  e += name;
  e += L'=';
  const bool holdsQuote = value.find(L'"') != std::wstring_view::npos;
  if (!holdsQuote || value.find(L'\'') == std::wstring_view::npos) {
    const wchar_t quote = holdsQuote ? L'\'' : L'"';
    e += quote;
    e += value;
    e += quote;
    return;
  }
  e += L'"';
  for (const wchar_t c : value) {
    if (c == L'"')
      e += L"&quot;";
    else
      e += c;
  }
  e += L'"';
}

template <typename Out>
void AppendActionElement(Out& e, std::wstring_view tag, const WorkAction& action) {
  e += L"\t<";
  e += tag;
  e += L" bUseAction=\"";
  e += DecByte(action.bUseAction);
  e += L"\" uiActionType=\"";
  e += Dec(action.uiActionType);
  e += L"\" useParameter=\"";
  e += DecByte(action.useParameter);
  e += L"\">\r\n";
  for (size_t k = 0; k < action.params.size(); ++k) {
    const WorkActionParam& param = action.params[k];
    e += L"\t\t<PARAM type=\"";
    e += Dec(param.type);
    e += L'"';
    if (HoldsGivenNames(action.uiActionType, k))
      AppendAttribute(e, L"value", EscapeServiceNames(param.value));
    else
      AppendAttribute(e, L"value", param.value);
    e += L"/>\r\n";
  }
  e += L"\t</";
  e += tag;
  e += L">\r\n\r\n";
}

int Clamp(int count, int most) { return std::clamp(count, 0, most); }

template <typename Out>
void AppendWorkElement(Out& e, const WorkRecord& work) {
  e += L"<WORK seq=\"";
  e += Dec(work.seq);
  e += L'"';
  AppendAttribute(e, L"name", work.name);
  AppendAttribute(e, L"description", work.description);
  AppendAttribute(e, L"uiType", Dec(work.uiType));
  AppendAttribute(e, L"componentId", work.componentId);
  AppendAttribute(e, L"eventNumber", Dec(work.eventNumber));
  AppendAttribute(e, L"eventParam1Type", Dec(work.eventParam1Type));
  AppendAttribute(e, L"eventParam1", work.eventParam1);
  AppendAttribute(e, L"eventParam2Type", Dec(work.eventParam2Type));
  AppendAttribute(e, L"eventParam2", work.eventParam2);
  AppendAttribute(e, L"useIf", DecByte(work.useIf));
  AppendAttribute(e, L"errTrace", RecordWorks::GetWorkFunctionName(work));
  e += L">\r\n";
  if (work.useIf == 1) {
    const int rows = Clamp(work.ifCount, WorkRecord::kMaxConditions);
    for (int i = 0; i < rows; ++i) {
      const WorkCondition& c = work.conditions[i];
      e += L"\t<IF";
      AppendAttribute(e, L"useStatement", DecByte(c.useStatement));
      AppendAttribute(e, L"type", Dec(c.type));
      AppendAttribute(e, L"firstOperandType", Dec(c.firstOperandType));
      AppendAttribute(e, L"firstOperand", c.firstOperand);
      AppendAttribute(e, L"secondOperandType", Dec(c.secondOperandType));
      AppendAttribute(e, L"secondOperand", c.secondOperand);
      e += L"/>\r\n";
    }
    e += L"\r\n";
  }
  for (int i = 0; i < Clamp(work.trueCount, WorkRecord::kMaxActions); ++i)
    AppendActionElement(e, L"TRUEACTION", work.trueActions[i]);
  for (int i = 0; i < Clamp(work.falseCount, WorkRecord::kMaxActions); ++i)
    AppendActionElement(e, L"FALSEACTION", work.falseActions[i]);
  e += L"</WORK>\r\n\r\n";
}

// The whole section: every live work of the screen, in table order.
template <typename Out>
void AppendSection(Out& e, const WorksTable& works, int projectSeq, int versionSeq, int uiSeq) {
  e += kSectionStart;
  e += L"\r\n";
  for (const WorkRecord& w : works)
    if (w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq && w.seq != -1)
      AppendWorkElement(e, w);
  e += kSectionEnd;
}

// The WORK elements of every WORKMANAGER element of a document, in order,
// found by the document's structure: a "<WORK " in the user script, a
// comment, a CDATA section or an attribute is none, and neither is one
// outside the sections. Within a section every WORK counts, as the older
// reader of the section counted them, but works do not nest: a work without
// its end tag ends where the next one begins (or with its section), so the
// pieces of two works never make one. whole is false where no XML reader
// could read the sections whole: a section or a work without its end, or a
// "<" that opens no markup (a character here).
struct StoredWorks {
  std::vector<XmlElementSpan> works;
  bool whole = true;
};

void ReadSectionWorks(std::wstring_view text, const XmlElementSpan& section, StoredWorks* out) {
  const std::wstring_view content = text.substr(0, section.contentEnd);
  XmlElementSpan work;
  bool open = false;
  const auto endOpenWork = [&](size_t contentEnd, size_t end, bool ended) {
    work.contentEnd = contentEnd;
    work.end = end;
    work.ended = ended;
    if (!ended) out->whole = false;
    out->works.push_back(work);
    open = false;
  };
  for (size_t at = content.find(L'<', section.contentStart); at != std::wstring_view::npos;
       at = content.find(L'<', at)) {
    if (!XmlOpensMarkup(content, at)) {
      out->whole = false;
      ++at;
      continue;
    }
    const size_t end = XmlMarkupEnd(content, at);
    if (end == std::wstring_view::npos) {
      out->whole = false;
      break;
    }
    const wchar_t kind = content[at + 1];
    if (kind != L'!' && kind != L'?' && XmlTagNameAt(content, at) == L"WORK") {
      if (kind == L'/') {
        if (open) endOpenWork(at, end, true);
      } else {
        if (open) endOpenWork(at, at, false);
        work = XmlElementSpan{};
        work.start = at;
        work.contentStart = end;
        if (content[end - 2] == L'/')
          endOpenWork(end, end, true);
        else
          open = true;
      }
    }
    at = end;
  }
  if (open) endOpenWork(section.contentEnd, section.contentEnd, false);
}

StoredWorks FindStoredWorks(std::wstring_view text) {
  StoredWorks out;
  XmlElementSpan section;
  for (size_t from = 0; FindXmlElement(text, L"WORKMANAGER", &section, from); from = section.end) {
    ReadSectionWorks(text, section, &out);
    if (!section.ended) {  // its content runs to the text's end
      out.whole = false;
      break;
    }
  }
  return out;
}

// The text without those elements, in one pass; what stood between them stays.
void CutElements(std::wstring& text, const std::vector<XmlElementSpan>& elements) {
  size_t kept = 0, from = 0;
  for (const XmlElementSpan& e : elements) {
    if (from != kept) std::copy(text.begin() + from, text.begin() + e.start, text.begin() + kept);
    kept += e.start - from;
    from = e.end;
  }
  if (from != kept) std::copy(text.begin() + from, text.end(), text.begin() + kept);
  text.resize(kept + text.size() - from);
}

// The attributes of one start tag, read as an XML reader reads them: whole
// names, double or single quotes, any white space around them. A value is
// the text between its quotes as stored (its references are read later, by
// the field's own rule); a missing attribute, or one without a value, reads
// as empty or 0. A tag whose value holds its own quote, as an older writer
// stored it, is read by ReadStoredAttributes: that value cut at the quote,
// the others by their names.
class TagValues {
 public:
  void Read(std::wstring_view text, const XmlElementSpan& element) {
    m_tag = text.substr(element.start, element.contentStart - element.start);
    m_stored = MayHoldRawQuote(m_tag) && ReadStoredAttributes(m_tag, &m_storedAttributes);
    if (m_stored) {
      m_anyCut = true;
      return;
    }
    const bool empty = m_tag.size() >= 2 && m_tag[m_tag.size() - 2] == L'/';
    m_attributes.Begin(m_tag, 0, static_cast<int>(std::min<size_t>(m_tag.size(), INT_MAX)), empty);
  }
  std::wstring_view Value(const wchar_t* name) {
    if (m_stored) {
      for (const XmlStoredAttribute& a : m_storedAttributes)
        if (a.name == name) return a.value;
      return {};
    }
    const XmlTagAttributes::Entry* e = m_attributes.Find(m_tag, name);
    if (!e || !e->span.hasValue) return {};
    return m_tag.substr(static_cast<size_t>(e->span.valueStart), static_cast<size_t>(e->span.valueLength));
  }
  std::wstring Text(const wchar_t* name) { return std::wstring(Value(name)); }
  int Int(const wchar_t* name) { return ReadXmlInt(Value(name)); }
  // A byte field keeps the low 8 bits of its number.
  BYTE Byte(const wchar_t* name) { return static_cast<BYTE>(Int(name)); }
  // Whether any tag read so far had a value cut at its own quote.
  bool AnyCut() const { return m_anyCut; }

 private:
  std::wstring_view m_tag;
  XmlTagAttributes m_attributes;
  bool m_stored = false;
  bool m_anyCut = false;
  std::vector<XmlStoredAttribute> m_storedAttributes;
};

// Calls read with each child element of parent and its name, in document
// order: a comment, a CDATA section or text is no child, nor is an element
// inside another child. A child without its end is read as far as it goes
// and is the last, as the children after it cannot be told.
template <typename Read>
void ForEachChild(std::wstring_view text, const XmlElementSpan& parent, Read read) {
  XmlElementSpan child;
  std::wstring_view name;
  for (size_t pos = parent.contentStart; NextXmlChild(text, parent, &pos, &child, &name);) {
    read(name, child);
    if (!child.ended) return;
  }
}

void ReadCondition(std::wstring_view text, const XmlElementSpan& row, WorkCondition& c, TagValues& values) {
  values.Read(text, row);
  c.useStatement = values.Byte(L"useStatement");
  c.type = values.Int(L"type");
  c.firstOperandType = values.Int(L"firstOperandType");
  c.firstOperand = values.Text(L"firstOperand");
  c.secondOperandType = values.Int(L"secondOperandType");
  c.secondOperand = values.Text(L"secondOperand");
}

// The action's parameters are its own PARAM children, in order, read only
// when it uses them.
void ReadAction(std::wstring_view text, const XmlElementSpan& row, WorkAction& action, TagValues& values) {
  values.Read(text, row);
  action.bUseAction = values.Byte(L"bUseAction");
  action.uiActionType = values.Int(L"uiActionType");
  action.useParameter = values.Byte(L"useParameter");
  if (action.useParameter != 1) return;
  size_t k = 0;
  ForEachChild(text, row, [&](std::wstring_view name, const XmlElementSpan& element) {
    if (name != L"PARAM" || k >= action.params.size()) return;
    WorkActionParam& param = action.params[k];
    values.Read(text, element);
    param.type = values.Int(L"type");
    param.value = values.Text(L"value");
    if (HoldsGivenNames(action.uiActionType, k)) param.value = UnescapeServiceNames(param.value);
    ++k;
  });
}

// The work's rows are its own IF, TRUEACTION and FALSEACTION children, in
// document order, as many as the record holds; the conditions only when
// the work uses them.
void ReadRows(std::wstring_view text, const XmlElementSpan& work, WorkRecord& w, TagValues& values) {
  ForEachChild(text, work, [&](std::wstring_view name, const XmlElementSpan& row) {
    if (name == L"IF") {
      if (w.useIf == 1 && w.ifCount < WorkRecord::kMaxConditions)
        ReadCondition(text, row, w.conditions[w.ifCount++], values);
    } else if (name == L"TRUEACTION") {
      if (w.trueCount < WorkRecord::kMaxActions) ReadAction(text, row, w.trueActions[w.trueCount++], values);
    } else if (name == L"FALSEACTION") {
      if (w.falseCount < WorkRecord::kMaxActions) ReadAction(text, row, w.falseActions[w.falseCount++], values);
    }
  });
}

}  // namespace

namespace {

// Every whole WORKMANAGER element after the first, with its line end, out
// of xml: their works were read with the first one's, and the one section
// written in the first one's place holds them all.
void CutLaterSections(std::wstring& xml, size_t from) {
  std::vector<XmlElementSpan> later;
  XmlElementSpan section;
  for (; FindXmlElement(xml, L"WORKMANAGER", &section, from) && section.ended; from = section.end) {
    section.end += LineEndAt(xml, section.end);
    later.push_back(section);
  }
  CutElements(xml, later);
}

}  // namespace

bool RecordWorks::BuildWorkManagerSection(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq) {
  size_t from = 0, to = 0;
  if (!works::FindSectionPlace(xml, L"WORKMANAGER", &from, &to)) return false;
  CutLaterSections(xml, to);
  // Measured first and then written in place: the document grows at most
  // once, to its final size, and no copy of the section is ever made.
  TextLength length;
  AppendSection(length, m_works, projectSeq, versionSeq, uiSeq);
  xml.replace(from, to - from, length.units, L'\0');
  TextCursor cursor{xml.data() + from};
  AppendSection(cursor, m_works, projectSeq, versionSeq, uiSeq);
  assert(cursor.at == xml.data() + from + length.units);
  // The SCRIPT section, which a save builds next in the record's buffer, is
  // made from the same works and is of the same order: the buffer gets its
  // room now, once, instead of growing step by step on a first save.
  m_sectionText.reserve(length.units);
  return true;
}

void RecordWorks::BuildWorkXml(std::wstring& section, const WorkRecord& work) { AppendWorkElement(section, work); }

namespace {

// Calls add with each of the stored works read into a record under the
// keys; false when a value held its own quote and was cut.
template <typename Add>
bool ReadWorkElements(std::wstring_view xml, const StoredWorks& stored, int projectSeq, int versionSeq, int uiSeq,
                      Add add) {
  TagValues values;
  for (const XmlElementSpan& span : stored.works) {
    WorkRecord w;
    w.projectSeq = projectSeq;
    w.versionSeq = versionSeq;
    w.uiSeq = uiSeq;
    values.Read(xml, span);
    w.seq = values.Int(L"seq");
    w.name = values.Text(L"name");
    w.description = values.Text(L"description");
    w.uiType = values.Int(L"uiType");
    w.componentId = values.Text(L"componentId");
    w.eventNumber = values.Int(L"eventNumber");
    w.eventParam1Type = values.Int(L"eventParam1Type");
    w.eventParam1 = values.Text(L"eventParam1");
    w.eventParam2Type = values.Int(L"eventParam2Type");
    w.eventParam2 = values.Text(L"eventParam2");
    w.useIf = values.Byte(L"useIf");
    ReadRows(xml, span, w, values);
    add(std::move(w));
  }
  return !values.AnyCut();
}

// Calls add with every WORK element of xml's WORKMANAGER elements read into
// a record under the keys; the works read, and whether they read whole.
template <typename Add>
StoredWorks ReadWorkElements(std::wstring_view xml, int projectSeq, int versionSeq, int uiSeq, Add add) {
  StoredWorks stored = FindStoredWorks(xml);
  if (!ReadWorkElements(xml, stored, projectSeq, versionSeq, uiSeq, add)) stored.whole = false;
  return stored;
}

// The same, cutting the works out of xml.
template <typename Add>
void CutWorkElements(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq, Add add) {
  CutElements(xml, ReadWorkElements(xml, projectSeq, versionSeq, uiSeq, add).works);
}

}  // namespace

void RecordWorks::ParseWorks(std::wstring& xml, CDBManager* record, int projectSeq, int versionSeq, int uiSeq) {
  if (!record) return;
  RecordWorks works(*record);
  CutWorkElements(xml, projectSeq, versionSeq, uiSeq, [&](WorkRecord w) {
    works.m_works.TakeStoredWork(std::move(w));
  });
}

void RecordWorks::ReplaceWorksOfUI(std::wstring& xml, CDBManager* record, int projectSeq, int versionSeq,
                                   int uiSeq) {
  if (!record) return;
  RecordWorks works(*record);
  works.DeleteWorksOfUI(projectSeq, versionSeq, uiSeq);
  CutWorkElements(xml, projectSeq, versionSeq, uiSeq, [&](WorkRecord w) { works.AddWork(std::move(w)); });
}

void RecordWorks::ParseStoredWorks(std::wstring& xml, CDBManager* record, int projectSeq, int versionSeq, int uiSeq,
                                   const ReadTold& told) {
  if (!told) {
    // Another writer's open CDATA section would hide the section behind it.
    MendScriptSection(xml);
    ParseWorks(xml, record, projectSeq, versionSeq, uiSeq);
    return;
  }
  // The works are judged on the text IsWorkSectionReadWhole judges: mended
  // first when the script does not read whole, else as it stands.
  const bool scriptWhole = IsUserScriptReadWhole(xml);
  if (!scriptWhole) MendScriptSection(xml);
  std::vector<WorkRecord> read;
  const auto readWorks = [&] {
    read.clear();
    StoredWorks stored = FindStoredWorks(xml);
    if (record) read.reserve(stored.works.size());
    if (!ReadWorkElements(xml, stored, projectSeq, versionSeq, uiSeq, [&](WorkRecord w) {
          if (record) read.push_back(std::move(w));
        }))
      stored.whole = false;
    return stored;
  };
  StoredWorks stored = readWorks();
  // Read whole before the table takes any, so told finds it as it was.
  told(scriptWhole, stored.whole);
  // A script that read whole may still be mended (an inner element left
  // unended); the works are then read from the mended text, as always.
  if (scriptWhole && MendScriptSection(xml)) stored = readWorks();
  if (!record) return;
  WorksTable& table = WorksOf(*record);
  for (WorkRecord& w : read) table.TakeStoredWork(std::move(w));
  CutElements(xml, stored.works);
}

bool RecordWorks::IsWorkSectionReadWhole(const std::wstring& xml) {
  // Judged on the text the works are read from: with an open script
  // section mended, as ParseStoredWorks reads it.
  std::wstring mended;
  if (!IsUserScriptReadWhole(xml)) {
    mended = xml;
    MendScriptSection(mended);
  }
  return ReadWorkElements(mended.empty() ? xml : mended, 0, 0, 0, [](WorkRecord) {}).whole;
}
