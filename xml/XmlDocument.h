// The program's own XML document: one wide text, and beside it an index of
// the elements built by one parse, so that navigation and reading never scan
// the text from the start again and every edit keeps the index true without
// a new parse.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/XmlAttributeScan.h"

class XmlNodeScanner;
struct XmlNode;

// One indexed element. Offsets and lengths are in units of the document text.
struct XmlElementRecord {
  int start = 0;           // offset of the "<" of the start tag
  int length = 0;          // whole element; the start tag alone when empty or unended
  int startTagLength = 0;  // full-width fields: a long tag or deep nesting in
  int endTagLength = 0;    // a downloaded document must not corrupt the index
  int level = 0;           // root element 0, its children 1 ...
  unsigned flags = 0;
  int parent = 0;        // 0: the top level
  int firstChild = 0;    // 0: none
  int nextSibling = 0;   // 0: the last
  int prevSibling = 0;   // the first child's is the last child
};

// Flags of a record.
constexpr unsigned XML_FIRST_CHILD = 0x80000;
constexpr unsigned XML_UNENDED = 0x100000;
constexpr unsigned XML_PROBLEM_INSIDE = 0x200000;
constexpr unsigned XML_DOCUMENT_PROBLEM = 0x800000;  // root record only

// Flags of AddElement.
constexpr int XML_ADD_SIBLING = 0;
constexpr int XML_ADD_NO_BREAKS = 2;
constexpr int XML_ADD_CHILD = 0x4000;

// Which attributes a problem record gets (AppendParseResult).
constexpr int XML_RESULT_TAGNAME = 1;  // data as "tagname"
constexpr int XML_RESULT_TYPE = 2;     // data as "type"
constexpr int XML_RESULT_OFFSET = 4;
constexpr int XML_RESULT_OFFSET2 = 8;

// Elements nested deeper than this are recorded as a problem and left out.
constexpr int XML_MAX_NESTING = 1000;

// Records are kept in segments of 1 << XML_RECORD_SEGMENT_BITS.
constexpr int XML_RECORD_SEGMENT_BITS = 16;

class CXmlDocument {
 public:
  explicit CXmlDocument(const wchar_t* text = nullptr);
  virtual ~CXmlDocument();
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;

  // Replaces the text (null: the empty text, index storage released),
  // empties the result and builds the index; true when well formed.
  bool SetDocumentText(const wchar_t* text);
  // The same for a text handed over whole: indexed where it lies, with no
  // measuring and no copy (the way a screen is opened).
  bool SetDocumentText(std::wstring text);
  // Indexes the current text; no position is current afterwards. True when
  // no problem was met and there is exactly one root element.
  bool BuildElementIndex();
  // Appends one problem record to the result text.
  void AppendParseResult(const wchar_t* name, const wchar_t* data, int kindFlags, int offset, int offset2);

  // Compares length units of text with other (which may be shorter); with
  // ignoreCase, a-z fold to A-Z until the first equal unit of 128 or more.
  // 0 when equal, else the difference of the first differing units.
  static int CompareText(const wchar_t* text, int length, std::wstring_view other, bool ignoreCase);
  // Replaces oldLength units at offset by newText; false (nothing changed)
  // when the span lies outside the text or the result would not fit an int.
  static bool ReplaceSpan(std::wstring& document, int offset, int oldLength, std::wstring_view newText);

  // Moving.
  bool FindElement(const wchar_t* name = nullptr);
  bool FindChildElement(const wchar_t* name = nullptr);
  bool EnterElement();
  bool LeaveElement();

  // Reading.
  std::wstring GetElementName() const;
  std::wstring GetElementText() const;
  std::wstring GetTextAt(int position) const;
  std::wstring GetAttribute(const wchar_t* name) const;
  // The attribute's text as stored. True when it is the value GetAttribute
  // gives (nothing to decode; empty without the attribute), false when the
  // value is decoded from it. Valid until the text changes.
  bool GetStoredAttribute(const wchar_t* name, std::wstring_view* stored) const;
  // The value GetAttribute gives, without a string made for it: a view of
  // the stored text when there is nothing to decode, else of room, which it
  // is decoded into. Valid until the text or room changes.
  std::wstring_view GetAttributeView(const wchar_t* name, std::wstring& room) const;

  // Editing.
  bool SetAttributeRaw(int position, const wchar_t* name, const std::wstring& value);
  bool SetAttribute(const wchar_t* name, const std::wstring& value);
  bool SetAttributeInt(const wchar_t* name, int value);
  bool AddElement(const wchar_t* name, const wchar_t* text = nullptr, int flags = XML_ADD_SIBLING);

  // State.
  const std::wstring& GetDocumentText() const { return m_strDocument; }
  // Hands the text over without a copy; the document is then the empty
  // text, as after SetDocumentText(nullptr).
  std::wstring TakeDocumentText();
  const std::wstring& GetParseResult() const { return m_strResult; }
  int GetParentPosition() const { return m_nParentPos; }
  int GetCurrentPosition() const { return m_nCurrentPos; }
  int GetChildPosition() const { return m_nChildPos; }
  int GetRecordCount() const { return m_nFreePos; }  // record 0 included
  // The record at a position (0 is the root record); null outside the index.
  const XmlElementRecord* GetRecord(int position) const;
  // How many start tags have had their attributes recorded, or tried to,
  // since the text was indexed: a tag is tried once at most.
  int GetTagRecordings() const { return m_nTagRecordings; }

 protected:
  std::wstring m_strDocument;
  std::wstring m_strResult;

 private:
  XmlElementRecord& Rec(int position);
  const XmlElementRecord& Rec(int position) const;
  bool IsValidPosition(int position) const;
  void ReserveRecords(int count);
  void ReleaseIndex();
  int NewRecord();
  void LinkLastChild(int parent, int position);
  void LinkAfter(int sibling, int position);
  int LastChild(int parent) const;
  // Indexes source, the document text or (copying) the text it is being
  // copied from, appended to the document text as the scan passes it.
  bool IndexText(std::wstring_view source, bool copying);
  void UnendOpenElements(const std::vector<int>& open, size_t from, int cutOffset);
  void AssignLevels();
  int FirstRecordFrom(int offset) const;
  // The tag name of a record by the reading rule, and by the parser's rule.
  std::wstring_view NameOf(int position) const;
  std::wstring_view ParsedNameOf(int position) const;
  bool NameMatches(int position, const wchar_t* name) const;
  // The element closes itself with "/>".
  bool IsEmptyElement(int position) const;
  int FindSibling(int from, const wchar_t* name) const;
  // Moves starts and lengths after text was replaced at offset: records
  // starting at or after offset + oldLength move by delta, the element
  // holding the edit and its ancestors grow by it.
  void ShiftAfterEdit(int holder, int offset, int oldLength, int delta, int exclude);
  bool EditText(int holder, int offset, int oldLength, std::wstring_view newText, int exclude);
  // The attribute of that name in the start tag of the element at position,
  // read from the tag's attributes kept since its last reading: a reader or
  // writer asks one tag for many names.
  const XmlTagAttributes::Entry* FindAttribute(int position, const wchar_t* name) const;
  // The stored value of the attribute of that name, from the tag's
  // attributes recorded on the first lookup of its element: 1 found, 0
  // absent, -1 not recorded (the tag is read instead).
  int FindRecordedAttribute(int position, const wchar_t* name, std::wstring_view* stored, bool* plain) const;
  void RecordAttributes(int position) const;
  void RecordScannedTag(const XmlNodeScanner& scanner, const XmlNode& node, std::wstring_view text);
  bool TagAttributesKept(int position) const;
  void ForgetTagAttributes() const { m_nAttributesOf = 0; }

  int m_nParentPos = 0;
  int m_nCurrentPos = 0;
  int m_nChildPos = 0;
  int m_nFreePos = 1;
  int m_nNodeType = 0;
  int m_nNodeOffset = 0;
  int m_nNodeLength = 0;
  int m_nDocFlags = 0;
  // Segments of 65536 records; position = segment << 16 | index. Each
  // record is written whole when it is taken (NewRecord), so room for
  // records is not cleared when it is made.
  struct FreeRecords {
    void operator()(XmlElementRecord* records) const;
  };
  using RecordSegment = std::unique_ptr<XmlElementRecord[], FreeRecords>;
  static RecordSegment NewSegment(int count);
  std::vector<RecordSegment> m_segments;
  int m_nCapacity = 0;
  // Records lie in text order (true after a parse, and while elements are
  // added behind every other): edits then move only the records behind them.
  bool m_bOrdered = true;
  // The text an attribute edit puts in, its room kept for the next one.
  std::wstring m_strEdit;
  // The attributes of one start tag, kept until the text changes.
  mutable XmlTagAttributes m_tagAttributes;
  mutable int m_nAttributesOf = 0;  // its element's position; 0: none kept
  mutable int m_nAttributesStart = 0, m_nAttributesLength = 0;  // its tag then
  // The attributes of the start tags read so far, all in one array, each
  // tag's run recorded on the first lookup of its element and found by its
  // position. A tag that is edited, or that is not written as name="value"
  // throughout, is read instead.
  enum RecordedState : std::uint8_t { kNotYet, kRecorded, kReadByTag };
  struct RecordedTag {
    std::uint32_t first = 0;      // in m_recordedAttributes
    std::uint32_t tagLength = 0;  // the start tag's length when recorded
    std::uint16_t count = 0;
    RecordedState state = kNotYet;
    bool mayRepeat = false;  // two of its names are alike
  };
  mutable std::vector<RecordedTag> m_recordedTags;
  mutable std::vector<XmlRecordedAttribute> m_recordedAttributes;
  mutable int m_nTagRecordings = 0;
  // The recorded tag read last, its run kept at hand (the tag's start in
  // base) until the text changes: a reader asks one tag for each name in
  // turn, mostly for the attribute behind the last one found.
  mutable int m_nRecordedOf = 0;
  mutable std::uint32_t m_nRecordedNext = 0;
  mutable std::uint32_t m_nRecordedFirst = 0, m_nRecordedCount = 0;
  mutable int m_nRecordedBase = 0;
  mutable bool m_bRecordedMayRepeat = false;
  // The names of that run when it holds many.
  mutable XmlFirstNames m_recordedNames;
};

// Navigation reads records at every step.
inline XmlElementRecord& CXmlDocument::Rec(int position) {
  return m_segments[static_cast<size_t>(position >> XML_RECORD_SEGMENT_BITS)]
                   [position & ((1 << XML_RECORD_SEGMENT_BITS) - 1)];
}

inline const XmlElementRecord& CXmlDocument::Rec(int position) const {
  return m_segments[static_cast<size_t>(position >> XML_RECORD_SEGMENT_BITS)]
                   [position & ((1 << XML_RECORD_SEGMENT_BITS) - 1)];
}
