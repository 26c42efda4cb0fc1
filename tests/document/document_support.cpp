/*
 * Builds the fixed screen documents the document tests start from, adds components to their lists
 * and reads back the parser's text. NewScreenDocument runs OnNewDocument first, because that call
 * replaces the component list, and only then sets the identity and the 320 x 480 size on both the
 * document and its new list. AddComponent sizes each component by the document's width and height,
 * so it needs a document from NewScreenDocument.
 */
#include "tests/document/document_support.h"

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "xml/Parser.h"

namespace doctest {

std::unique_ptr<CVerraneDoc> NewScreenDocument(const std::wstring& name) {
  auto document = std::make_unique<CVerraneDoc>();
  document->OnNewDocument();
  document->SetScreenInfo(kAppIndex, kVersion, kApp, kScreen, 0, L"0.1", name);
  document->m_nResolution = kResolution;
  document->m_nWidth = 320;
  document->m_nHeight = 480;
  document->m_pComponentList->screenWidth = 320;
  document->m_pComponentList->screenHeight = 480;
  return document;
}

CUIComponent* AddComponent(CVerraneDoc& document, int kind, int x, int y) {
  CUIComponent* component = CreateComponent(kind, x, y, document.m_nWidth, document.m_nHeight);
  document.m_pComponentList->Add(component, FALSE);
  return component;
}

std::wstring ScreenText(CVerraneDoc& document) {
  CParser parser;
  return parser.SaveXml(&document);
}

}  // namespace doctest
