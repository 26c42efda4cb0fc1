// Writing a screen: the declaration, VERRANE, HEAD with the version stamp and
// local variables, and UITEMPLATE with one element per component.
#include <ctime>
#include <cwchar>

#include "components/UIComponent.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "xml/DynamicValue.h"
#include "xml/Parser.h"
#include "xml/ParserKinds.h"
#include "xml/ScreenData.h"
#include "xml/ScreenXmlValues.h"

namespace {

const wchar_t kDeclaration[] = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// The local time of the save, 14 digits.
std::wstring VersionStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return FormatVersionStamp(local);
}

}  // namespace

std::wstring CParser::GetComponentTagName(int kind) {
  const wchar_t* name = GetComponentElementName(kind);
  return name ? std::wstring(name) : std::wstring();
}

std::wstring CParser::SaveXml(CScreenData* document) {
  WriteScreen(document);
  return m_strDocument;
}

std::wstring CParser::ScreenXml(CScreenData* document) {
  CParser parser;
  parser.WriteScreen(document);
  return parser.TakeDocumentText();
}

std::wstring CParser::ScreenXmlInReadRoom(CScreenData* document) {
  // The text read held the screen and more (its works and scripts).
  WriteScreen(document, false);
  return TakeDocumentText();
}

void CParser::WriteScreen(CScreenData* document, bool growRoom) {
  // Logged under the name callers know the save by.
  constexpr const char* kName = "CParser::SaveXml";
  PLOG_PLAIN(2, "[%s:%d]\n", kName, __LINE__);
  // A bare declaration is never well formed; the text is right all the same,
  // so every save of a fine screen notes it below the error level.
  if (!SetDocumentText(kDeclaration)) PLOG_PLAIN(2, "[%s:%d] Well-formed 문서가 아님. \n", kName, __LINE__);
  if (!document) return;
  // Room for the whole text at once: a screen grows it by thousands of edits.
  if (growRoom) {
    size_t expected = 512;
    if (document->m_pComponentList)
      for (const CUIComponent* component : document->m_pComponentList->components)
        if (component) expected += 512 * (1 + component->children.size());
    m_strDocument.reserve(expected);
  }
  AddElement(L"VERRANE");
  AddElement(L"HEAD", nullptr, XML_ADD_CHILD);
  EnterElement();
  AddElement(L"VERSION", EscapeXmlElementText(VersionStamp()).c_str(), XML_ADD_CHILD);
  if (!document->m_arrLocalVariables.empty()) {
    AddElement(L"LOCAL_VARIABLE", nullptr, XML_ADD_CHILD);
    EnterElement();
    for (const CDynamicValue* variable : document->m_arrLocalVariables) {
      if (!variable) continue;
      AddElement(L"VARIABLE", EscapeXmlElementText(variable->GetValue()).c_str(), XML_ADD_CHILD);
      std::wstring type = variable->GetType();
      std::wstring name = variable->GetName();
      SetAttributeRaw(GetChildPosition(), L"TYPE", XmlEscape(type));
      SetAttributeRaw(GetChildPosition(), L"NAME", XmlEscape(name));
    }
    LeaveElement();
  }
  LeaveElement();

  AddElement(L"UITEMPLATE", nullptr, XML_ADD_CHILD);
  EnterElement();
  SetAttributeInt(L"Width", document->m_nWidth);
  SetAttributeInt(L"Height", document->m_nHeight);
  SetAttribute(L"BackgroundColor", ColorToHex(document->m_crBackground));
  SetAttributeInt(L"FullScreen", document->m_bFullScreen);
  if (document->m_pComponentList) {
    for (CUIComponent* component : document->m_pComponentList->components) {
      if (!component) break;  // what follows a hole is not written
      SaveTopLevelComponent(component);
    }
  }
  LeaveElement();
}

std::wstring CParser::SaveComponentsXml(const std::vector<CUIComponent*>& components) {
  // The bare declaration is never well formed, as always at this point: the
  // components' text is taken at every press and compared at the release, so
  // that normal case is not reported.
  SetDocumentText(kDeclaration);
  AddElement(L"VERRANE");
  AddElement(L"UITEMPLATE", nullptr, XML_ADD_CHILD);
  EnterElement();
  for (CUIComponent* component : components)
    if (component) SaveTopLevelComponent(component);
  LeaveElement();
  return m_strDocument;
}

void CParser::SaveTopLevelComponent(CUIComponent* component) {
  if (GetComponentTagName(component->type).empty()) {
    _SaveComponentXml(component);  // logs the kind it cannot write
    return;
  }
  _SaveComponentXml(component);
  if (component->hasChildren) {
    for (CUIComponent* cell : component->children) {
      if (!cell || GetComponentTagName(cell->type).empty()) {
        if (cell) _SaveComponentXml(cell);  // logs the kind it cannot write
        continue;
      }
      _SaveComponentXml(cell);
      LeaveElement();
    }
  }
  LeaveElement();
}

void CParser::_SaveComponentXml(CUIComponent* component) {
  const std::wstring tag = GetComponentTagName(component->type);
  if (tag.empty()) {
    PLOG(1, "[%s:%d] 신규 컴포넌트 처리 필요.\n");
    return;
  }
  AddElement(tag.c_str(), nullptr, XML_ADD_CHILD);
  EnterElement();
  const int kind = component->type;
  const CUIComponent* parent = component->parent;
  const bool inList = parent && parent->type == UI_LIST;
  SetAttribute(L"ID", component->ID);
  SetAttributeInt(L"x", inList ? component->x - parent->x : component->x);
  SetAttributeInt(L"y", inList ? component->y - parent->y : component->y);
  SetAttributeInt(L"Width", component->width);
  SetAttributeInt(L"Height", StoredHeight(component));
  SetAttributeInt(L"Visible", component->Visible);
  SetAttributeInt(L"Enable", component->Enable);
  if (kind != UI_IMAGE && kind != UI_LIST && kind != UI_AUDIO && kind != UI_VIDEO)
    SetAttribute(L"Text", ReplaceIfPresent(component->Text, L"\\n", L"&#10;"));
  SaveKindAttributes(component);
  SaveItems(component);
  if (inList && IsBoundList(parent)) SetAttribute(L"columnName", component->columnName);
}
