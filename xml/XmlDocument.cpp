// The document, its element index and the parser that builds it.
#include "xml/XmlDocument.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <new>

#include "xml/XmlNodeScanner.h"

namespace {

constexpr int kSegmentBits = XML_RECORD_SEGMENT_BITS;
constexpr int kSegmentSize = 1 << kSegmentBits;
// Offsets are ints; a longer text is not indexed.
constexpr size_t kMaxDocumentLength = static_cast<size_t>(INT_MAX) - 1;
// The result text takes no more records once it is longer than this.
constexpr size_t kMaxResultLength = 999;
// A text being indexed where it lies is copied in steps of about this many
// units, which are still in the cache.
constexpr size_t kCopyChunk = 4096;

}  // namespace

CXmlDocument::CXmlDocument(const wchar_t* text) { SetDocumentText(text); }

CXmlDocument::~CXmlDocument() = default;

bool CXmlDocument::SetDocumentText(const wchar_t* text) {
  if (!text) {
    m_strDocument.clear();
    m_strDocument.shrink_to_fit();
    ReleaseIndex();
    m_strResult.clear();
    return BuildElementIndex();
  }
  const std::wstring_view source(text);
  const std::less<const wchar_t*> before;
  auto within = [&](const std::wstring& own) {
    return !before(text, own.data()) && !before(own.data() + own.size(), text);
  };
  if (within(m_strDocument) || within(m_strResult) || source.size() > kMaxDocumentLength) {
    m_strDocument = text;
    m_strResult.clear();
    return BuildElementIndex();
  }
  // A large text would leave the cache between a copy and the scan: it is
  // scanned where it lies and copied a little behind the scan.
  m_strResult.clear();
  m_strDocument.clear();
  m_strDocument.reserve(source.size());
  return IndexText(source, true);
}

bool CXmlDocument::SetDocumentText(std::wstring text) {
  m_strDocument = std::move(text);
  m_strResult.clear();
  return BuildElementIndex();
}

std::wstring CXmlDocument::TakeDocumentText() {
  std::wstring text = std::move(m_strDocument);
  SetDocumentText(nullptr);
  return text;
}

// ---- index storage ----

bool CXmlDocument::IsValidPosition(int position) const { return position >= 0 && position < m_nFreePos; }

const XmlElementRecord* CXmlDocument::GetRecord(int position) const {
  return IsValidPosition(position) ? &Rec(position) : nullptr;
}

void CXmlDocument::ReleaseIndex() {
  ForgetTagAttributes();
  m_recordedTags.clear();
  m_recordedTags.shrink_to_fit();
  m_recordedAttributes.clear();
  m_recordedAttributes.shrink_to_fit();
  m_nTagRecordings = 0;
  m_nRecordedOf = 0;
  m_segments.clear();
  m_segments.shrink_to_fit();
  m_nCapacity = 0;
  m_nFreePos = 0;
  m_nParentPos = m_nCurrentPos = m_nChildPos = 0;
  m_nNodeType = 0;
}

void CXmlDocument::FreeRecords::operator()(XmlElementRecord* records) const { std::free(records); }

CXmlDocument::RecordSegment CXmlDocument::NewSegment(int count) {
  void* room = std::malloc(static_cast<size_t>(count) * sizeof(XmlElementRecord));
  if (!room) throw std::bad_alloc();
  return RecordSegment(static_cast<XmlElementRecord*>(room));
}

// Segments of 65536 are allocated when first needed; below that the first
// segment grows, so a large document never moves a full segment.
void CXmlDocument::ReserveRecords(int count) {
  if (count <= m_nCapacity) return;
  if (count <= kSegmentSize) {
    RecordSegment grown = NewSegment(count);
    if (!m_segments.empty())
      for (int i = 0; i < m_nFreePos; ++i) grown[static_cast<size_t>(i)] = m_segments[0][static_cast<size_t>(i)];
    if (m_segments.empty()) m_segments.push_back(std::move(grown));
    else m_segments[0] = std::move(grown);
    m_nCapacity = count;
    return;
  }
  if (m_nCapacity < kSegmentSize) ReserveRecords(kSegmentSize);
  while (m_nCapacity < count) {
    m_segments.push_back(NewSegment(kSegmentSize));
    m_nCapacity += kSegmentSize;
  }
}

int CXmlDocument::NewRecord() {
  if (m_nFreePos >= m_nCapacity) {
    const long long grown = static_cast<long long>(m_nCapacity) + m_nCapacity / 2 + 8;
    ReserveRecords(grown > INT_MAX ? INT_MAX : static_cast<int>(grown));
  }
  const int position = m_nFreePos++;
  Rec(position) = XmlElementRecord{};
  return position;
}

void CXmlDocument::LinkLastChild(int parent, int position) {
  XmlElementRecord& p = Rec(parent);
  XmlElementRecord& r = Rec(position);
  r.parent = parent;
  r.nextSibling = 0;
  if (p.firstChild == 0) {
    p.firstChild = position;
    r.prevSibling = position;
    r.flags |= XML_FIRST_CHILD;
    return;
  }
  XmlElementRecord& first = Rec(p.firstChild);
  const int last = first.prevSibling;
  Rec(last).nextSibling = position;
  r.prevSibling = last;
  first.prevSibling = position;
  r.flags &= ~XML_FIRST_CHILD;
}

void CXmlDocument::LinkAfter(int sibling, int position) {
  XmlElementRecord& s = Rec(sibling);
  XmlElementRecord& r = Rec(position);
  r.parent = s.parent;
  r.flags &= ~XML_FIRST_CHILD;
  r.prevSibling = sibling;
  r.nextSibling = s.nextSibling;
  if (s.nextSibling) Rec(s.nextSibling).prevSibling = position;
  else Rec(Rec(s.parent).firstChild).prevSibling = position;
  s.nextSibling = position;
}

int CXmlDocument::LastChild(int parent) const {
  const int first = Rec(parent).firstChild;
  return first ? Rec(first).prevSibling : 0;
}

// ---- results ----

void CXmlDocument::AppendParseResult(const wchar_t* name, const wchar_t* data, int kindFlags, int offset,
                                     int offset2) {
  if (m_strResult.size() > kMaxResultLength) return;
  // Each record is an empty element of its own, written without line breaks.
  CXmlDocument record;
  record.AddElement(name, nullptr, XML_ADD_NO_BREAKS);
  if (kindFlags & XML_RESULT_TYPE) record.SetAttribute(L"type", data ? data : L"");
  if (kindFlags & XML_RESULT_TAGNAME) record.SetAttribute(L"tagname", data ? data : L"");
  if (kindFlags & XML_RESULT_OFFSET) record.SetAttributeInt(L"offset", offset);
  if (kindFlags & XML_RESULT_OFFSET2) record.SetAttributeInt(L"offset2", offset2);
  m_strResult += record.GetDocumentText();
}

// ---- text helpers ----

int CXmlDocument::CompareText(const wchar_t* text, int length, std::wstring_view other, bool ignoreCase) {
  bool folding = ignoreCase;
  for (int i = 0; i < length; ++i) {
    // Past its end the other text reads as its terminating zero.
    int a = static_cast<int>(text[i]);
    int b = static_cast<size_t>(i) < other.size() ? static_cast<int>(other[static_cast<size_t>(i)]) : 0;
    if (folding) {
      if (a == b && a >= 128) {
        folding = false;
        continue;
      }
      if (a >= 'a' && a <= 'z') a -= 'a' - 'A';
      if (b >= 'a' && b <= 'z') b -= 'a' - 'A';
    }
    if (a != b) return a - b;
  }
  return 0;
}

bool CXmlDocument::ReplaceSpan(std::wstring& document, int offset, int oldLength, std::wstring_view newText) {
  if (offset < 0 || oldLength < 0 || static_cast<size_t>(offset) > document.size() ||
      static_cast<size_t>(oldLength) > document.size() - static_cast<size_t>(offset))
    return false;
  const size_t newLength = document.size() - static_cast<size_t>(oldLength) + newText.size();
  if (newLength > kMaxDocumentLength) return false;
  if (newLength > document.capacity()) document.reserve(newLength + newLength / 2 + 128);
  document.replace(static_cast<size_t>(offset), static_cast<size_t>(oldLength), newText);
  return true;
}

// ---- the parser ----

bool CXmlDocument::BuildElementIndex() { return IndexText(m_strDocument, false); }

bool CXmlDocument::IndexText(std::wstring_view source, bool copying) {
  ForgetTagAttributes();
  m_nParentPos = m_nCurrentPos = m_nChildPos = 0;
  m_nNodeType = 0;
  m_nNodeOffset = m_nNodeLength = 0;
  const size_t size = source.size();
  const int length = size > kMaxDocumentLength ? 0 : static_cast<int>(size);
  m_nFreePos = 0;  // the old records are not kept
  ReserveRecords(length / 64 + 8);
  m_recordedTags.clear();
  m_recordedAttributes.clear();
  m_nTagRecordings = 0;
  m_nRecordedOf = 0;
  m_bOrdered = true;
  const int root = NewRecord();
  m_recordedTags.emplace_back();
  Rec(root).length = length;
  if (length == 0) return false;

  const std::wstring_view text(source.data(), static_cast<size_t>(length));
  size_t copied = 0;
  auto copyUpTo = [&](int offset) {
    const size_t upTo = static_cast<size_t>(offset);
    if (copying && upTo > copied) {
      m_strDocument.append(text.data() + copied, upTo - copied);
      copied = upTo;
    }
  };
  std::vector<int> open;  // the open elements, outermost first
  std::vector<std::wstring_view> openNames;  // their names, matched against end tags
  open.reserve(7);
  openNames.reserve(7);
  int skippedDepth = 0;   // open elements beyond the nesting bound
  bool unended = false;   // elements were cut by a later end tag or the end
  auto problem = [&](bool inside) {
    Rec(root).flags |= XML_DOCUMENT_PROBLEM;
    if (inside && !open.empty()) Rec(open.back()).flags |= XML_PROBLEM_INSIDE;
  };

  XmlNodeScanner scanner(text, 0, length);
  scanner.KeepTagMarks();
  // Room for the attributes of a saved screen, about one per 20 units.
  m_recordedTags.reserve(static_cast<size_t>(length / 64 + 8));
  m_recordedAttributes.reserve(static_cast<size_t>(length / 16 + 8));
  XmlNode node;
  for (scanner.NextMarkup(node); node.type != XML_NODE_DOCUMENT_END; scanner.NextMarkup(node)) {
    if (static_cast<size_t>(node.end) - copied >= kCopyChunk) copyUpTo(node.end);
    if (node.type == XML_NODE_ELEMENT) {
      if (skippedDepth > 0 || open.size() >= static_cast<size_t>(XML_MAX_NESTING)) {
        if (skippedDepth == 0) {
          AppendParseResult(L"nesting_too_deep", nullptr, XML_RESULT_OFFSET, node.start, 0);
          problem(true);
        }
        if (!node.empty) ++skippedDepth;
        continue;
      }
      const int parent = open.empty() ? root : open.back();
      const int position = NewRecord();
      XmlElementRecord& r = Rec(position);
      r.start = node.start;
      r.startTagLength = r.length = node.end - node.start;
      r.level = static_cast<int>(open.size());
      LinkLastChild(parent, position);
      RecordScannedTag(scanner, node, text);
      if (!node.empty) {
        open.push_back(position);
        openNames.push_back(text.substr(static_cast<size_t>(node.nameStart), static_cast<size_t>(node.nameLength)));
      }
    } else if (node.type == XML_NODE_END_TAG) {
      if (skippedDepth > 0) {
        --skippedDepth;
        continue;
      }
      const std::wstring_view name = text.substr(static_cast<size_t>(node.nameStart), static_cast<size_t>(node.nameLength));
      size_t match = open.size();
      while (match > 0 && openNames[match - 1] != name) --match;
      if (match == 0) {
        AppendParseResult(L"lone_end_tag", std::wstring(name).c_str(), XML_RESULT_TAGNAME | XML_RESULT_OFFSET,
                          node.start, 0);
        problem(true);
        continue;
      }
      const size_t matched = match - 1;
      if (matched + 1 < open.size()) {
        copyUpTo(node.end);  // the names of the open elements are read
        UnendOpenElements(open, matched + 1, node.start);
        unended = true;
        problem(false);
      }
      XmlElementRecord& r = Rec(open[matched]);
      r.length = node.end - r.start;
      r.endTagLength = node.end - node.start;
      open.resize(matched);
      openNames.resize(matched);
    } else if (node.type == XML_NODE_MALFORMED) {
      if (node.kind)
        AppendParseResult(node.problem, node.kind, XML_RESULT_TYPE | XML_RESULT_OFFSET, node.start, 0);
      else
        AppendParseResult(node.problem, nullptr, XML_RESULT_OFFSET, node.start, 0);
      problem(true);
    }
  }
  copyUpTo(length);
  if (!open.empty()) {
    UnendOpenElements(open, 0, length);
    unended = true;
    problem(false);
  }
  // Children of an unended element moved up: their levels are counted anew.
  if (unended) AssignLevels();

  const int first = Rec(root).firstChild;
  if (first == 0) {
    AppendParseResult(L"no_root_element", nullptr, 0, 0, 0);
    return false;
  }
  if (Rec(first).nextSibling != 0) {
    AppendParseResult(L"root_has_sibling", nullptr, 0, 0, 0);
    return false;
  }
  return (Rec(root).flags & XML_DOCUMENT_PROBLEM) == 0;
}

// The attributes of the start tag just indexed, recorded from the scan's
// marks while the tag is in the cache; a tag the marks do not show as
// name="value" throughout is left to its first lookup.
void CXmlDocument::RecordScannedTag(const XmlNodeScanner& scanner, const XmlNode& node, std::wstring_view text) {
  RecordedTag& tag = m_recordedTags.emplace_back();
  int marksFrom = 0;
  const XmlAttributeMarks* marks = scanner.TagMarks(&marksFrom);
  if (!marks) return;
  tag.first = static_cast<std::uint32_t>(m_recordedAttributes.size());
  tag.tagLength = static_cast<std::uint32_t>(node.end - node.start);
  ++m_nTagRecordings;
  if (!RecordMarkedXmlAttributes(text, node.start, node.end - node.start, marks, marksFrom, m_recordedAttributes,
                                 &tag.mayRepeat)) {
    // Marks that begin behind the name as it is read leave the tag to its
    // first lookup; any other tag would fail there again.
    if (marksFrom <= XmlTagNameEnd(text, node.start + 1, node.end)) tag.state = kReadByTag;
    return;
  }
  tag.count = static_cast<std::uint16_t>(m_recordedAttributes.size() - tag.first);
  tag.state = kRecorded;
}

// open[from..] end where their start tags end. Each one's children move up
// to follow it, so every well-formed part stays reachable. Each unended
// element is the last child of the one before it, so one pass from the
// outermost appends every child list to the outer parent in text order.
void CXmlDocument::UnendOpenElements(const std::vector<int>& open, size_t from, int cutOffset) {
  const int outerParent = Rec(open[from]).parent;
  for (size_t i = from; i < open.size(); ++i) {
    XmlElementRecord& r = Rec(open[i]);
    r.length = r.startTagLength;
    r.flags |= XML_UNENDED;
    const int firstChild = r.firstChild;
    if (firstChild == 0) continue;
    r.firstChild = 0;
    XmlElementRecord& first = Rec(firstChild);
    const int lastChild = first.prevSibling;
    first.flags &= ~XML_FIRST_CHILD;
    for (int c = firstChild; c != 0; c = Rec(c).nextSibling) Rec(c).parent = outerParent;
    // r is the last child of outerParent: the list goes on behind it.
    XmlElementRecord& outerFirst = Rec(Rec(outerParent).firstChild);
    r.nextSibling = firstChild;
    first.prevSibling = open[i];
    outerFirst.prevSibling = lastChild;
  }
  // Problems met inside pass outwards; the records come innermost first.
  for (size_t i = open.size(); i-- > from;) {
    XmlElementRecord& r = Rec(open[i]);
    if (r.flags & XML_PROBLEM_INSIDE) {
      const int up = i > from ? open[i - 1] : outerParent;
      Rec(up).flags |= XML_PROBLEM_INSIDE;
    }
    AppendParseResult(L"unended_start_tag", std::wstring(ParsedNameOf(open[i])).c_str(),
                      XML_RESULT_TAGNAME | XML_RESULT_OFFSET | XML_RESULT_OFFSET2, r.start, cutOffset);
  }
}

// Parents always come before their children in record order after a parse.
void CXmlDocument::AssignLevels() {
  for (int position = 1; position < m_nFreePos; ++position) {
    XmlElementRecord& r = Rec(position);
    r.level = r.parent == 0 ? 0 : Rec(r.parent).level + 1;
  }
}

std::wstring_view CXmlDocument::ParsedNameOf(int position) const {
  const XmlElementRecord& r = Rec(position);
  const std::wstring_view text(m_strDocument);
  size_t p = static_cast<size_t>(r.start) + 1;
  const size_t end = static_cast<size_t>(r.start) + static_cast<size_t>(r.startTagLength);
  const size_t begin = p;
  while (p < end && !IsXmlSpace(text[p]) && text[p] != L'/' && text[p] != L'>') ++p;
  return text.substr(begin, p - begin);
}
