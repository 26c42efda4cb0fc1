// Reading a screen: the local variables of HEAD, then UITEMPLATE's own
// properties and its components, rescaled to the screen's size. A damaged
// text is read as far as its index reaches.
#include <new>
#include <utility>

#include "components/UIComponent.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "xml/DynamicValue.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"
#include "xml/ScreenXmlValues.h"

namespace {

bool SameNameIgnoringCase(const std::wstring& a, const wchar_t* b) {
  const std::wstring_view other(b);
  return a.size() == other.size() &&
         CXmlDocument::CompareText(a.c_str(), static_cast<int>(a.size()), other, true) == 0;
}

float ScaleFactor(int screen, int stored) {
  if (screen <= 0 || stored <= 0) return 1.0f;
  return static_cast<float>(static_cast<double>(screen) / static_cast<double>(stored));
}

}  // namespace

int CParser::ReadInt(const wchar_t* name) const {
  // A number read where it is stored, without a string made for it.
  std::wstring room;
  return ReadXmlInt(GetAttributeView(name, room));
}

int CParser::ReadImageSeq(const wchar_t* name) const {
  std::wstring room;
  const std::wstring_view text = GetAttributeView(name, room);
  return text.empty() ? -1 : ReadXmlInt(text);
}

COLORREF CParser::ReadColor(const wchar_t* name) const {
  std::wstring room;
  return HexToColor(GetAttributeView(name, room));
}

void CParser::LoadXml(std::wstring text, CScreenData* document) {
  PLOG(2, "[%s:%d]\n");
  if (!document) return;
  // Whether the text is well formed is not looked at: every indexed part is read.
  SetDocumentText(std::move(text));
  SearchHead(document);
  SearchUITemplate(document);
}

void CParser::SearchHead(CScreenData* document) {
  if (!FindChildElement(L"HEAD")) return;
  EnterElement();
  if (!FindChildElement(L"LOCAL_VARIABLE")) {
    LeaveElement();
    return;
  }
  EnterElement();
  while (FindChildElement(nullptr)) {
    EnterElement();
    const std::wstring name = GetAttribute(L"NAME");
    const std::wstring type = GetAttribute(L"TYPE");
    const std::wstring value = GetElementText();
    LeaveElement();
    CDynamicValue* variable = new (std::nothrow) CDynamicValue(name, type, value);
    if (!variable) {
      PLOG(2, "[%s:%d] %s\n", "out of memory");
      continue;
    }
    document->m_arrLocalVariables.push_back(variable);
  }
  LeaveElement();
  LeaveElement();
}

void CParser::SearchUITemplate(CScreenData* document) {
  if (!FindChildElement(L"UITEMPLATE")) return;
  EnterElement();
  const int storedWidth = ReadInt(L"Width");
  const int storedHeight = ReadInt(L"Height");
  document->m_fScaleX = ScaleFactor(document->m_nWidth, storedWidth);
  document->m_fScaleY = ScaleFactor(document->m_nHeight, storedHeight);
  document->m_crBackground = ReadColor(L"BackgroundColor");
  document->m_bFullScreen = ReadInt(L"FullScreen");
  PLOG(2, "[%s:%d] ===== ==============================  XML Component Load Start   =====\n");
  while (FindChildElement(nullptr)) {
    EnterElement();
    const std::wstring name = GetElementName();
    CUIComponent* component = CreateComponentFromXml(name, nullptr, document);
    // Each ID is converted for the log only where there is one.
    if (g_hLog)
      PLOG(2, "==============================[%s:%d] XML 부모 ID: %s\n", WideToAnsi(GetAttribute(L"ID")).c_str());
    // The loaders may have walked the element's children (LIST_DATA): start
    // over from its first child.
    LeaveElement();
    EnterElement();
    while (FindChildElement(nullptr)) {
      EnterElement();
      if (g_hLog)
        PLOG(2, "==============================[%s:%d] XML 자식ID: %s\n", WideToAnsi(GetAttribute(L"ID")).c_str());
      LoadChildComponents(name, component, GetElementName(), document);
      LeaveElement();
    }
    LeaveElement();
  }
  LeaveElement();
}

void CParser::LoadChildComponents(const std::wstring& parentName, CUIComponent* parent,
                                  const std::wstring& childName, CScreenData* document) {
  if (SameNameIgnoringCase(childName, L"CELLCLICK") || SameNameIgnoringCase(childName, L"ACTIONRESULT")) return;
  CreateComponentFromXml(childName, parent, document);
}

CUIComponent* CParser::CreateComponentFromXml(const std::wstring& name, CUIComponent* parent,
                                              CScreenData* document) {
  const int kind = FindComponentTypeByElement(name);
  if (kind < 0) return nullptr;
  // A List never holds a List.
  if (kind == UI_LIST && parent) return nullptr;
  CUIComponent* component = LoadComponentXml(kind, document, parent);
  // The List's loader reads its common attributes itself.
  if (!component || kind == UI_LIST) return component;
  component->ID = GetAttribute(L"ID");
  const int x = ScaleXmlLength(ReadInt(L"x"), document->m_fScaleX);
  const int y = ScaleXmlLength(ReadInt(L"y"), document->m_fScaleY);
  // A cell is stored relative to its List, whose position is rescaled already.
  component->x = parent ? SaturatedAdd(parent->x, x) : x;
  component->y = parent ? SaturatedAdd(parent->y, y) : y;
  component->width = ScaleXmlLength(ReadInt(L"Width"), document->m_fScaleX);
  component->height = ScaleXmlLength(ReadInt(L"Height"), document->m_fScaleY);
  component->Visible = ReadInt(L"Visible");
  component->Enable = ReadInt(L"Enable");
  component->Text = ReplaceIfPresent(GetAttribute(L"Text"), L"&#10;", L"\\n");
  return component;
}

CUIComponent* CParser::PutIntoScreen(CUIComponent* object, CScreenData* document, CUIComponent* parent) {
  if (!object) return nullptr;
  // With its stored ID already, the list keeps it rather than searching a
  // new one that would be replaced at once.
  object->ID = GetAttribute(L"ID");
  if (!parent) {
    if (!document->m_pComponentList) {
      delete object;
      return nullptr;
    }
    document->m_pComponentList->Add(object, TRUE);
    return object;
  }
  if (parent->type == UI_LIST) {
    object->parent = parent;
    parent->hasChildren = 1;
  }
  // Anything but a List refuses the cell (and says so).
  if (!parent->Add(object, TRUE, document->m_pComponentList)) {
    delete object;
    return nullptr;
  }
  return object;
}
