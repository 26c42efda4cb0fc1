// Hostile text through the parser, then every element visited, read and
// edited: nothing may read outside the text or the index, and on a well
// formed text every edit must leave the index a fresh parse would build.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzWideText.h"

#include "xml/XmlAttributeScan.h"
#include "xml/XmlDocument.h"

namespace {

bool SameIndex(const CXmlDocument& a, const CXmlDocument& b, int pa, int pb) {
  const XmlElementRecord* x = a.GetRecord(pa);
  const XmlElementRecord* y = b.GetRecord(pb);
  if (!x || !y) return x == y;
  if (pa != 0 && (x->start != y->start || x->length != y->length || x->startTagLength != y->startTagLength ||
                  x->endTagLength != y->endTagLength || x->level != y->level))
    return false;
  int ca = x->firstChild, cb = y->firstChild;
  while (ca && cb) {
    if (!SameIndex(a, b, ca, cb)) return false;
    ca = a.GetRecord(ca)->nextSibling;
    cb = b.GetRecord(cb)->nextSibling;
  }
  return ca == cb;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring text = FuzzBytesToWideText(data, size);
  CXmlDocument doc;
  const bool wellFormed = doc.SetDocumentText(text.c_str());
  int steps = 0;
  // Depth first over the whole index through the navigation operations.
  while (steps++ < 4000) {
    if (doc.FindChildElement(nullptr)) {
      (void)doc.GetTextAt(doc.GetChildPosition());
      if (!doc.EnterElement()) std::abort();
      (void)doc.GetElementName();
      (void)doc.GetElementText();
      // Names asked out of their order, some twice: the view must be the
      // value GetAttribute gives.
      std::wstring room;
      for (const wchar_t* name : {L"ID", L"a", L"b", L"ID", L"x"})
        if (doc.GetAttributeView(name, room) != doc.GetAttribute(name)) std::abort();
      // The stored value, recorded or read from the tag, is the one the
      // tag's own reading finds.
      const XmlElementRecord* r = doc.GetRecord(doc.GetCurrentPosition());
      const std::wstring& all = doc.GetDocumentText();
      const bool empty = r->length == r->startTagLength && !(r->flags & XML_UNENDED) && r->startTagLength >= 3 &&
                         all[static_cast<size_t>(r->start + r->startTagLength - 2)] == L'/';
      for (const wchar_t* name : {L"b", L"ID", L"a", L"a"}) {
        const XmlAttributeSpan span = FindXmlAttribute(all, r->start, r->startTagLength, name, empty);
        std::wstring_view stored;
        doc.GetStoredAttribute(name, &stored);
        const std::wstring_view expected =
            span.found ? std::wstring_view(all).substr(static_cast<size_t>(span.valueStart),
                                                       static_cast<size_t>(span.valueLength))
                       : std::wstring_view();
        if (stored != expected) std::abort();
      }
      if (wellFormed && steps % 3 == 0) {
        doc.SetAttribute(L"ID", L"<\"&'>");
        doc.SetAttributeInt(L"n", steps);
        doc.AddElement(L"x", steps % 2 ? L"t" : nullptr, XML_ADD_CHILD);
      }
    } else if (!doc.LeaveElement()) {
      if (!doc.FindElement(nullptr)) break;
    }
  }
  if (wellFormed) {
    CXmlDocument fresh(doc.GetDocumentText().c_str());
    if (!SameIndex(doc, fresh, 0, 0)) std::abort();
  }
  return 0;
}
