#include "xml/XmlNodeScanner.h"

namespace {

// ":" "_" letters and every unit above "z" begin a start tag: anything that
// is no ASCII character below "A" and none of "[" to "`".
bool BeginsStartTag(wchar_t c) {
  if (c == L':' || c == L'_') return true;
  if (c < L'A') return false;
  return !(c >= L'[' && c <= L'`');
}

}  // namespace

XmlNodeScanner::XmlNodeScanner(std::wstring_view text, int begin, int end)
    : m_text(text), m_pos(begin < 0 ? 0 : begin), m_end(end > static_cast<int>(text.size()) ? static_cast<int>(text.size()) : end) {}

XmlNode XmlNodeScanner::Next() {
  XmlNode node;
  node.start = m_pos;
  if (m_pos >= m_end) {
    node.type = XML_NODE_DOCUMENT_END;
    node.end = m_pos;
    return node;
  }
  if (m_text[m_pos] != L'<') {
    bool white = true;
    int p = m_pos;
    while (p < m_end && m_text[p] != L'<') {
      if (!IsXmlSpace(m_text[p])) white = false;
      ++p;
    }
    node.type = white ? XML_NODE_WHITESPACE : XML_NODE_TEXT;
    node.end = m_pos = p;
    return node;
  }
  const int p = m_pos + 1;
  if (p >= m_end) return Unterminated(node, L"tag");
  const wchar_t c = m_text[p];
  if (c == L'!') return ScanDeclaration(node);
  if (c == L'/') return ScanTag(node, true);
  if (c == L'?') return ScanUntil(node, p + 1, L"?>", XML_NODE_PROCESSING_INSTRUCTION, L"processing_instruction");
  if (BeginsStartTag(c)) return ScanTag(node, false);
  return Malformed(node, L"first_tag_syntax", p);
}

XmlNode XmlNodeScanner::ScanTag(XmlNode node, bool endTag) {
  int p = node.start + (endTag ? 2 : 1);
  node.nameStart = p;
  while (p < m_end && !IsXmlSpace(m_text[p]) && m_text[p] != L'/' && m_text[p] != L'>') ++p;
  node.nameLength = p - node.nameStart;
  const wchar_t* kind = endTag ? L"end_tag" : L"start_tag";
  // A quote opens a value only after "="; only the same quote closes it.
  bool afterEquals = false;
  int closingQuote = -1;
  while (p < m_end && m_text[p] != L'>') {
    const wchar_t c = m_text[p];
    if (c == L'=') {
      afterEquals = true;
    } else if ((c == L'"' || c == L'\'') && afterEquals) {
      int q = p + 1;
      while (q < m_end && m_text[q] != c) ++q;
      if (q >= m_end) return Unterminated(node, kind);
      closingQuote = q;
      afterEquals = false;
      p = q;
    } else if (!IsXmlSpace(c)) {
      afterEquals = false;
    }
    ++p;
  }
  if (p >= m_end) return Unterminated(node, kind);
  node.type = endTag ? XML_NODE_END_TAG : XML_NODE_ELEMENT;
  node.end = m_pos = p + 1;
  if (!endTag && m_text[p - 1] == L'/') {
    // "/>" closes the element only after the name, white space or a closing
    // quote; after an unquoted value the "/" belongs to the value.
    const int slash = p - 1;
    node.empty = slash == node.nameStart + node.nameLength || IsXmlSpace(m_text[slash - 1]) ||
                 slash - 1 == closingQuote;
  }
  return node;
}

XmlNode XmlNodeScanner::ScanDeclaration(XmlNode node) {
  const int p = node.start + 2;
  if (p >= m_end) return Unterminated(node, L"tag");
  const wchar_t c = m_text[p];
  if (c == L'-') {
    if (p + 1 >= m_end) return Unterminated(node, L"comment");
    if (m_text[p + 1] != L'-') return Malformed(node, L"comment_tag_syntax", p);
    return ScanUntil(node, p + 2, L"-->", XML_NODE_COMMENT, L"comment");
  }
  if (c == L'[') {
    if (p + 1 >= m_end) return Unterminated(node, L"cdata_section");
    if (m_text[p + 1] != L'C') return Malformed(node, L"cdata_section_syntax", p);
    return ScanUntil(node, p + 2, L"]]>", XML_NODE_CDATA, L"cdata_section");
  }
  if (c == L'D') return ScanDocumentType(node, p + 1);
  return Malformed(node, L"exclamation_tag_syntax", p);
}

XmlNode XmlNodeScanner::ScanDocumentType(XmlNode node, int from) {
  int p = from;
  while (p < m_end) {
    const wchar_t c = m_text[p];
    if (c == L'>') {
      node.type = XML_NODE_DOCUMENT_TYPE;
      node.end = m_pos = p + 1;
      return node;
    }
    if (c != L'[') {
      ++p;
      continue;
    }
    // The internal subset: its own "<!" declarations are skipped whole.
    ++p;
    while (p < m_end && m_text[p] != L']') {
      if (m_text[p] != L'<') {
        ++p;
        continue;
      }
      if (p + 2 >= m_end) return Unterminated(node, L"document_type");
      const wchar_t first = m_text[p + 2];
      if (m_text[p + 1] != L'!' || (first != L'A' && first != L'E' && first != L'N'))
        return Malformed(node, L"doctype_tag_syntax", p + 1);
      int q = p + 3;
      wchar_t quote = 0;
      while (q < m_end && (quote || m_text[q] != L'>')) {
        if (quote && m_text[q] == quote) quote = 0;
        else if (!quote && (m_text[q] == L'"' || m_text[q] == L'\'')) quote = m_text[q];
        ++q;
      }
      if (q >= m_end) return Unterminated(node, L"document_type");
      p = q + 1;
    }
    if (p >= m_end) break;
    ++p;  // the "]"
  }
  return Unterminated(node, L"document_type");
}

XmlNode XmlNodeScanner::ScanUntil(XmlNode node, int from, std::wstring_view terminator, int type,
                                  const wchar_t* kind) {
  const std::wstring_view span = m_text.substr(0, static_cast<size_t>(m_end));
  const size_t found = span.find(terminator, static_cast<size_t>(from));
  if (found == std::wstring_view::npos) return Unterminated(node, kind);
  node.type = type;
  node.end = m_pos = static_cast<int>(found + terminator.size());
  return node;
}

XmlNode XmlNodeScanner::Malformed(XmlNode node, const wchar_t* problem, int from) {
  // Skip to the next ">", stopping before a "<".
  int p = from;
  while (p < m_end && m_text[p] != L'>' && m_text[p] != L'<') ++p;
  if (p < m_end && m_text[p] == L'>') ++p;
  node.type = XML_NODE_MALFORMED;
  node.problem = problem;
  node.end = m_pos = p;
  return node;
}

XmlNode XmlNodeScanner::Unterminated(XmlNode node, const wchar_t* kind) {
  node.type = XML_NODE_MALFORMED;
  node.problem = L"unterminated_tag_syntax";
  node.kind = kind;
  node.end = m_pos = m_end;
  return node;
}
