#include "document/ScreenTextCheck.h"

#include <string_view>

#include "appbase/CheckedFormat.h"
#include "platform/text/TextFunctions.h"
#include "document/VerraneDoc.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "xml/Parser.h"
#include "xml/XmlAttributeScan.h"

namespace {

constexpr UINT kUnheldScreenTextId = 8148;

// The value of an attribute of the element at the record, unescaped; empty
// when it has none.
std::wstring AttributeOf(const CXmlDocument& doc, const XmlElementRecord& record, std::wstring_view name) {
  const std::wstring& text = doc.GetDocumentText();
  const bool empty = record.endTagLength == 0 && (record.flags & XML_UNENDED) == 0;
  const XmlAttributeSpan span = FindXmlAttribute(text, record.start, record.startTagLength, name, empty);
  if (!span.found || !span.hasValue) return {};
  std::wstring value = text.substr(static_cast<size_t>(span.valueStart), static_cast<size_t>(span.valueLength));
  XmlUnescape(value);
  return value;
}

// The innermost element holding the offset: the ID of the component it is
// (or lies in), else its own name.
std::wstring OwnerAt(const CXmlDocument& doc, int offset) {
  int innermost = 0;
  for (int position = 1; position < doc.GetRecordCount(); ++position) {
    const XmlElementRecord* r = doc.GetRecord(position);
    if (!r || offset < r->start || offset >= r->start + r->length) continue;
    if (!innermost || r->level > doc.GetRecord(innermost)->level) innermost = position;
  }
  if (!innermost) return {};
  for (int position = innermost; position > 0;) {
    const XmlElementRecord* r = doc.GetRecord(position);
    std::wstring id = AttributeOf(doc, *r, L"ID");
    if (!id.empty()) return id;
    position = r->parent;
  }
  const XmlElementRecord* r = doc.GetRecord(innermost);
  const std::wstring_view tag(doc.GetDocumentText().data() + r->start + 1, static_cast<size_t>(r->startTagLength) - 1);
  size_t end = 0;
  while (end < tag.size() && tag[end] != L' ' && tag[end] != L'>' && tag[end] != L'/' && tag[end] != L'\r' &&
         tag[end] != L'\n' && tag[end] != L'\t')
    ++end;
  return std::wstring(tag.substr(0, end));
}

}  // namespace

std::vector<UnheldScreenText> FindUnheldScreenText(const std::wstring& xml) {
  std::vector<UnheldScreenText> found;
  pellora::codepage::UnheldCharacter bad = pellora::codepage::FindCharNotInCp949(xml);
  if (!bad.found()) return found;
  // Indexed only for a text that needs it: saving a sound screen costs one scan.
  CXmlDocument doc(xml.c_str());
  for (; bad.found(); bad = pellora::codepage::FindCharNotInCp949(xml, bad.offset + bad.length)) {
    const std::wstring owner = OwnerAt(doc, static_cast<int>(bad.offset));
    const std::wstring character =
        pellora::codepage::CharacterForDisplay(std::wstring_view(xml).substr(bad.offset, bad.length));
    UnheldScreenText* entry = nullptr;
    for (UnheldScreenText& e : found)
      if (e.owner == owner) entry = &e;
    if (!entry) entry = &found.emplace_back(UnheldScreenText{owner, {}});
    // Each character once per owner.
    const std::wstring spaced = L" " + entry->characters + L" ";
    if (spaced.find(L" " + character + L" ") != std::wstring::npos) continue;
    if (!entry->characters.empty()) entry->characters += L' ';
    entry->characters += character;
  }
  return found;
}

bool AcceptScreenText(CVerraneDoc& document) {
  CParser parser;
  const std::vector<UnheldScreenText> found = FindUnheldScreenText(parser.SaveXml(&document));
  if (found.empty()) return true;
  std::wstring lines;
  for (const UnheldScreenText& entry : found) {
    if (!lines.empty()) lines += L'\n';
    lines += entry.owner + L": " + entry.characters;
  }
  PLOG(1, "[%s:%d] [ERROR] %s\n", pellora::codepage::WideToUtf8(lines).c_str());
  pellora::ui::AfxMessageBox(FormatLangString(kUnheldScreenTextId, {lines}), pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
  return false;
}
