// The descriptor's writer and reader. The reader keeps the writer's quirks:
// an attribute is looked for from the element's start without a bound, so
// the writer always writes every attribute.
#include "document/TemplateDescriptor.h"

#include "xml/ScreenXmlValues.h"


namespace {

// Every attribute value the writer emits is followed by a quote and a blank, before the next
// attribute or before "/>" or ">". This pair therefore ends each value.
const std::wstring kQuoteBlank = L"\" ";

std::wstring Num(int value) { return std::to_wstring(value); }

// The value of attribute name searched from start.
std::wstring Attribute(const std::wstring& text, size_t start, const wchar_t* name) {
  return ExtractTextBetween(text, static_cast<int>(start), std::wstring(name) + L"=\"", kQuoteBlank);
}

// One item for each element that starts with marker (its name and a blank),
// filled by read(item, where the element's attributes start).
template <typename Item, typename Read>
std::vector<Item> ReadEachElement(const std::wstring& d, const std::wstring& marker, Read read) {
  std::vector<Item> items;
  // Each search resumes after the previous marker, and each item reads its attributes from just
  // after its own marker.
  for (size_t at = d.find(marker); at != std::wstring::npos; at = d.find(marker, at + marker.size())) {
    Item item;
    read(item, at + marker.size());
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::wstring WriteTemplateDescriptor(const TemplateItems& items,
                                     const std::vector<TemplateDescriptorVariable>& variables,
                                     const std::wstring& userScript) {
  // Values are written as given, with no escaping; the reader turns "&#39;" and "&#40;" back only
  // in szProperty and pageDescription.
  std::wstring out = L"<TEMPLATE>\r\n";
  for (const TemplateResourceItem& r : items.resources)
    out += L"\t<RESOURCE type=\"" + Num(r.kind) + L"\" nResourceNumber=\"" + Num(r.resourceNumber) +
           L"\" szProperty=\"" + r.property + L"\" szName=\"" + r.name + L"\" szFileName=\"" + r.fileName +
           L"\" />\r\n";
  for (const TemplatePageItem& p : items.pages)
    out += L"\t<PAGE pageNumber=\"" + Num(p.pageNumber) + L"\" pageName=\"" + p.pageName +
           L"\" pageDescription=\"" + p.pageDescription + L"\" />\r\n";
  for (const TemplateDescriptorVariable& v : variables)
    out += L"\t<GLOBAL_VARIABLE name=\"" + v.name + L"\" type=\"" + v.type + L"\" value=\"" + v.value +
           L"\" />\r\n";
  for (const TemplateWorkItem& w : items.works)
    out += L"\t<WORK seq=\"" + Num(w.seq) + L"\" name=\"" + w.name + L"\" />\r\n";
  for (const TemplateTableItem& t : items.tables) {
    // The " >" after boardSeq keeps the quote-and-blank ending that the reader needs.
    out += L"\t<TABLE name=\"" + t.name + L"\" boardSeq=\"" + Num(t.oldBoardSeq) + L"\" >\r\n";
    // Columns with an empty name are skipped, and the reader fills columns from index 0, so
    // columns at 0 and 2 come back at 0 and 1.
    for (int c = 0; c < TemplateTableItem::kMaxColumns; ++c)
      if (!t.columnName[c].empty())
        out += L"\t\t<COLUMN name=\"" + t.columnName[c] + L"\" type=\"" + t.columnType[c] + L"\" />\r\n";
    out += L"\t</TABLE>\r\n";
  }
  // Written with exactly the line breaks and tab that ReadTemplateUserScript looks for around the
  // script.
  if (!userScript.empty()) out += L"\t<USER_SCRIPT>\r\n" + userScript + L"\r\n\t</USER_SCRIPT>\r\n";
  out += L"</TEMPLATE>";
  return out;
}

std::wstring JoinTemplatePackage(const std::wstring& screen, const std::wstring& descriptor,
                                 const std::wstring& detailName, const std::wstring& detailText) {
  // ApplyTemplate reads the detail view from parts 2 and 3 only when all four parts are present.
  return screen + kTemplateSeparator + descriptor + kTemplateSeparator + detailName + kTemplateSeparator +
         detailText;
}

std::wstring ExtractTextBetween(const std::wstring& text, int start, const std::wstring& prefix,
                                const std::wstring& suffix) {
  // Example: text a x="1" followed by a blank, with start 0, prefix x=" and suffix quote-blank,
  // gives 1.
  if (start < 0 || static_cast<size_t>(start) >= text.size()) return {};
  const size_t at = text.find(prefix, static_cast<size_t>(start));
  if (at == std::wstring::npos) return {};
  const size_t from = at + prefix.size();
  const size_t end = text.find(suffix, from);
  if (end == std::wstring::npos) return {};
  return text.substr(from, end - from);
}

std::wstring TemplateEntitiesToText(const std::wstring& text) {
  std::wstring out = text;
  ReplaceAllText(out, L"&#39;", L"'");
  ReplaceAllText(out, L"&#40;", L"\"");
  return out;
}

std::vector<TemplateResourceItem> ReadTemplateResources(const std::wstring& d) {
  static const std::wstring marker = L"<RESOURCE ";
  return ReadEachElement<TemplateResourceItem>(d, marker, [&d](TemplateResourceItem& item, size_t from) {
    // szProperty is converted back before RewriteTemplateNumbers matches it inside the screen XML.
    item.kind = ReadXmlInt(Attribute(d, from, L"type"));
    item.resourceNumber = ReadXmlInt(Attribute(d, from, L"nResourceNumber"));
    item.property = TemplateEntitiesToText(Attribute(d, from, L"szProperty"));
    item.name = Attribute(d, from, L"szName");
    item.fileName = Attribute(d, from, L"szFileName");
  });
}

std::vector<TemplatePageItem> ReadTemplatePages(const std::wstring& d) {
  static const std::wstring marker = L"<PAGE ";
  return ReadEachElement<TemplatePageItem>(d, marker, [&d](TemplatePageItem& item, size_t from) {
    item.pageNumber = ReadXmlInt(Attribute(d, from, L"pageNumber"));
    item.pageName = Attribute(d, from, L"pageName");
    item.pageDescription = TemplateEntitiesToText(Attribute(d, from, L"pageDescription"));
  });
}

std::vector<TemplateGlobalVariableItem> ReadTemplateGlobalVariables(const std::wstring& d) {
  static const std::wstring marker = L"<GLOBAL_VARIABLE ";
  return ReadEachElement<TemplateGlobalVariableItem>(d, marker, [&d](TemplateGlobalVariableItem& item, size_t from) {
    item.name = Attribute(d, from, L"name");
    item.type = Attribute(d, from, L"type");
    item.value = Attribute(d, from, L"value");
  });
}

std::vector<TemplateTableItem> ReadTemplateTables(const std::wstring& d) {
  static const std::wstring marker = L"<TABLE ";
  static const std::wstring column = L"<COLUMN ";
  static const std::wstring end = L"</TABLE>";
  std::vector<TemplateTableItem> items;
  size_t at = d.find(marker);
  while (at != std::wstring::npos) {
    const size_t from = at + marker.size();
    // Each TABLE needs a later "</TABLE>". Its columns are only those found before that end, and
    // the next TABLE is searched from there.
    const size_t tableEnd = d.find(end, from);
    if (tableEnd == std::wstring::npos) break;
    TemplateTableItem item;
    item.name = Attribute(d, from, L"name");
    item.oldBoardSeq = ReadXmlInt(Attribute(d, from, L"boardSeq"));
    int count = 0;
    // At most kMaxColumns COLUMN elements are read; further ones in the same table are ignored.
    for (size_t c = d.find(column, from); c != std::wstring::npos && c < tableEnd && count < TemplateTableItem::kMaxColumns;
         c = d.find(column, c + column.size())) {
      const size_t cFrom = c + column.size();
      item.columnName[count] = Attribute(d, cFrom, L"name");
      item.columnType[count] = Attribute(d, cFrom, L"type");
      ++count;
    }
    items.push_back(std::move(item));
    at = d.find(marker, tableEnd);
  }
  return items;
}

std::wstring ReadTemplateUserScript(const std::wstring& d) {
  static const std::wstring open = L"<USER_SCRIPT>\r\n";
  static const std::wstring close = L"\r\n\t</USER_SCRIPT>";
  // Only the first USER_SCRIPT is read, and the script comes back without the line breaks and tab
  // around it.
  const size_t at = d.find(open);
  if (at == std::wstring::npos) return {};
  const size_t from = at + open.size();
  const size_t end = d.find(close, from);
  if (end == std::wstring::npos) return {};
  return d.substr(from, end - from);
}

std::wstring BuildMarkedProperty(const std::wstring& property, int number) {
  // Example: property img="3" with number 12 gives img="12#SEQ#". RewriteTemplateNumbers strips
  // the #SEQ# mark after every replacement is done.
  const size_t at = property.find(L"=\"");
  if (at == std::wstring::npos) return property;
  const size_t from = at + 2;
  const size_t end = property.find(L'"', from);
  if (end == std::wstring::npos) return property;
  // A value of -1 is returned unchanged, so it is never rewritten to a number.
  if (ReadXmlInt(property.substr(from, end - from)) == -1) return property;
  return property.substr(0, from) + std::to_wstring(number) + L"#SEQ#\"";
}

void ReplaceAllText(std::wstring& text, const std::wstring& what, const std::wstring& with) {
  // An empty what would match at every position, so nothing is replaced.
  if (what.empty()) return;
  // The search resumes after the inserted text, so a with that contains what is not replaced
  // again: "a" to "aa" in "aa" gives "aaaa".
  for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}
