/*
 * Calls fn with the tag and ID of each child element of the screen's UITEMPLATE, each followed by
 * its own children; deeper elements are never visited. An empty document, or one without
 * UITEMPLATE, gets no call.
 */
#include "works/ScreenComponents.h"

#include "xml/XmlDocument.h"

void ForEachScreenComponent(const std::wstring& screenXml,
                            const std::function<void(const std::wstring& tag, const std::wstring& id)>& fn) {
  if (screenXml.empty()) return;
  CXmlDocument parser;
  parser.SetDocumentText(screenXml.c_str());
  if (!parser.FindElement(nullptr) || !parser.FindChildElement(L"UITEMPLATE") || !parser.EnterElement()) return;
  const auto visit = [&] { fn(parser.GetElementName(), parser.GetAttribute(L"ID")); };
  while (parser.FindChildElement(nullptr)) {
    // A child that cannot be entered ends the walk at that level.
    if (!parser.EnterElement()) break;
    visit();
    while (parser.FindChildElement(nullptr)) {
      if (!parser.EnterElement()) break;
      visit();
      parser.LeaveElement();
    }
    parser.LeaveElement();
  }
}
