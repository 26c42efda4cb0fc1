/*
 * Turns a document's element index into compact text that tests can compare. A recursive walk
 * starts at record 0 and follows each record's firstChild and nextSibling links. Siblings are
 * written with spaces between them, and each record's children go in parentheses after its name.
 * Names are cut from the document text, not taken from the records.
 */
#include "XmlIndexDump.h"

#include <string>

namespace {

void DumpChildren(const CXmlDocument& doc, int parent, std::wstring& out, bool withOffsets) {
  const XmlElementRecord* p = doc.GetRecord(parent);
  bool first = true;
  // A link of 0 ends the chain. Record 0 is only ever a parent here.
  for (int c = p->firstChild; c != 0; c = doc.GetRecord(c)->nextSibling) {
    const XmlElementRecord& r = *doc.GetRecord(c);
    if (!first) out += L" ";
    first = false;
    // The name by the parser's rule, straight from the text.
    const std::wstring& text = doc.GetDocumentText();
    // The name starts one character past the record's start and ends at the first space, '/', '>',
    // CR, LF or tab. For "<ab x='1'>" at start 0, that gives "ab".
    size_t e = static_cast<size_t>(r.start) + 1;
    while (e < text.size() && text[e] != L' ' && text[e] != L'/' && text[e] != L'>' && text[e] != L'\r' &&
           text[e] != L'\n' && text[e] != L'\t')
      ++e;
    out += text.substr(static_cast<size_t>(r.start) + 1, e - static_cast<size_t>(r.start) - 1);
    if (r.flags & XML_UNENDED) out += L"*";
    if (withOffsets)
      out += L"[" + std::to_wstring(r.start) + L"," + std::to_wstring(r.length) + L"," +
             std::to_wstring(r.startTagLength) + L"," + std::to_wstring(r.endTagLength) + L",L" +
             std::to_wstring(r.level) + L"]";
    if (r.firstChild) {
      out += L"(";
      DumpChildren(doc, c, out, withOffsets);
      out += L")";
    }
  }
}

}  // namespace

std::wstring IndexShape(const CXmlDocument& doc) {
  std::wstring out;
  // An empty index gives the empty string, without touching record 0.
  if (doc.GetRecordCount() > 0) DumpChildren(doc, 0, out, false);
  return out;
}

std::wstring IndexDump(const CXmlDocument& doc) {
  std::wstring out;
  if (doc.GetRecordCount() > 0) {
    DumpChildren(doc, 0, out, true);
    out += L" root=" + std::to_wstring(doc.GetRecord(0)->length);
  }
  return out;
}

std::wstring ReparsedDump(const CXmlDocument& doc) {
  CXmlDocument fresh(doc.GetDocumentText().c_str());
  return IndexDump(fresh);
}
