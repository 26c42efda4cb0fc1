// Reads an XML text node by node: tags, text, white space, CDATA sections,
// processing instructions, comments and the document type, and the malformed
// nodes of damaged input, without ever reading outside its span.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

enum XmlNodeType : int {
  XML_NODE_END_TAG = 0,
  XML_NODE_ELEMENT = 1,
  XML_NODE_TEXT = 2,
  XML_NODE_WHITESPACE = 4,
  XML_NODE_CDATA = 8,
  XML_NODE_PROCESSING_INSTRUCTION = 16,
  XML_NODE_COMMENT = 32,
  XML_NODE_DOCUMENT_TYPE = 64,
  XML_NODE_MALFORMED = -1,
  XML_NODE_DOCUMENT_END = -2,
};

struct XmlNode {
  int type = XML_NODE_DOCUMENT_END;
  int start = 0;  // [start, end) in the text
  int end = 0;
  int nameStart = 0;  // tags: the name by the parser's rule
  int nameLength = 0;
  bool empty = false;              // a start tag closed by "/>"
  const wchar_t* problem = nullptr;  // malformed: the problem's name
  const wchar_t* kind = nullptr;     // unterminated: the kind of node
};

inline bool IsXmlSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
// Where a tag name ends when it is read: white space or any of
// ! " ' / ; < = > ? and backslash.
inline bool EndsXmlTagName(wchar_t c) {
  switch (c) {
    case L'!': case L'"': case L'\'': case L'/': case L';': case L'<':
    case L'=': case L'>': case L'?': case L'\\':
      return true;
    default:
      return IsXmlSpace(c);
  }
}
// The end of the tag name read from text[from], in [from, end).
inline int XmlTagNameEnd(std::wstring_view text, int from, int end) {
  while (from < end && !EndsXmlTagName(text[static_cast<size_t>(from)])) ++from;
  return from;
}

// The first unit equal to wanted (an ASCII character other than NUL) in
// [p, end), else end; sixteen units at a time.
const wchar_t* FindXmlUnit(const wchar_t* p, const wchar_t* end, wchar_t wanted);

// Where the reading of a tag's attributes may stop among up to 64 units
// from p, one bit a unit (bit i for p[i]).
struct XmlAttributeMarks {
  // Every unit that can end a name: up to U+0020 (and below zero), and
  // " ' / = > ?; the reader looks at each one it stops at.
  std::uint64_t ends = 0;
  std::uint64_t quotes = 0;   // "
  std::uint64_t escapes = 0;  // & and @, for which a value is decoded
};
XmlAttributeMarks MarkXmlAttributeUnits(const wchar_t* p, int count);

class XmlNodeScanner {
 public:
  // Scans text[begin, end).
  XmlNodeScanner(std::wstring_view text, int begin, int end);
  // Reads the next node into node, every field of it set. A parse reads
  // thousands of nodes: filled in place, none is copied on the way.
  void Next(XmlNode& node);
  // The same, passing over text and white space, which the element index
  // does not hold: half the nodes of a saved screen.
  void NextMarkup(XmlNode& node);
  // From now on a start tag read is kept marked, so that its attributes are
  // read while it is still in the cache.
  void KeepTagMarks() { m_keepTagMarks = true; }
  // The marks of the last start tag read, 64 units a block from *from; null
  // when it was not marked whole.
  const XmlAttributeMarks* TagMarks(int* from) const {
    *from = m_tagMarksFrom;
    static const XmlAttributeMarks kNone{};  // a tag ended right behind its name
    return !m_tagMarksWhole ? nullptr : m_tagMarks.empty() ? &kNone : m_tagMarks.data();
  }

 private:
  void ScanText(XmlNode& node);
  void ScanTag(XmlNode& node, bool endTag);
  void ScanDeclaration(XmlNode& node);
  void ScanDocumentType(XmlNode& node, int from);
  void ScanUntil(XmlNode& node, int from, std::wstring_view terminator, int type, const wchar_t* kind);
  void Malformed(XmlNode& node, const wchar_t* problem, int from);
  void Unterminated(XmlNode& node, const wchar_t* kind);

  std::wstring_view m_text;
  int m_pos;
  int m_end;
  bool m_keepTagMarks = false;
  bool m_tagMarksWhole = false;
  int m_tagMarksFrom = 0;
  std::vector<XmlAttributeMarks> m_tagMarks;
};
