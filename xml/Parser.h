// The screen XML document: a screen written as its HEAD (version stamp and
// local variables) and UITEMPLATE (screen properties and one element per
// component, attribute by attribute in a fixed order), and read back into a
// screen, rescaled to its size. Made on the caller's stack for each use.
#pragma once

#include <string>
#include <vector>

#include "xml/XmlDocument.h"

class CScreenData;
class CUIComponent;

class CParser : public CXmlDocument {
 public:
  CParser() = default;

  // Replaces the text by the screen's HEAD and UITEMPLATE; returns a copy.
  std::wstring SaveXml(CScreenData* document);
  // The text SaveXml writes of the screen, made in a parser of its own and
  // handed over without a copy: for a text that is only kept or sent.
  static std::wstring ScreenXml(CScreenData* document);
  // ScreenXml written in the room of the text this parser last read, which
  // is taken: just after a read the screen's text needs no fresh room.
  std::wstring ScreenXmlInReadRoom(CScreenData* document);
  // Replaces the text by the elements of these top-level components (their
  // cells inside) as SaveXml writes them; equal texts of the same
  // components tell that they hold what the screen text holds of them.
  std::wstring SaveComponentsXml(const std::vector<CUIComponent*>& components);
  // Reads the local variables, the screen's properties and the components
  // of text into the document; nothing when the document is null.
  // A text handed in by move is read where it lies, without a copy.
  void LoadXml(std::wstring text, CScreenData* document);

  // The element name of a kind (a preset gives its class kind's); empty for
  // a kind that is never written.
  static std::wstring GetComponentTagName(int kind);

  void SearchHead(CScreenData* document);
  void SearchUITemplate(CScreenData* document);
  // The component made of the current element, already in the screen (or in
  // the parent List); null when nothing was made.
  CUIComponent* CreateComponentFromXml(const std::wstring& name, CUIComponent* parent, CScreenData* document);
  // Reads one element nested in a component element.
  void LoadChildComponents(const std::wstring& parentName, CUIComponent* parent, const std::wstring& childName,
                           CScreenData* document);

 protected:
  // Adds the component's element as the last child of the current element
  // and leaves it entered.
  void _SaveComponentXml(CUIComponent* component);

  // The loaders: each makes its object from the current element, reads the
  // attributes of its kind and puts it into the screen.
  CUIComponent* LoadComponentXml(int kind, CScreenData* document, CUIComponent* parent);
  CUIComponent* _LoadComponentXmlUIList(CScreenData* document);
  CUIComponent* _LoadComponentXmlUISelectBox(CScreenData* document, CUIComponent* parent);
  CUIComponent* _LoadComponentXmlUIRadio(CScreenData* document, CUIComponent* parent);

 private:
  // What SaveXml does, the text left in the document; with growRoom, room
  // for the whole text is made first.
  void WriteScreen(CScreenData* document, bool growRoom = true);
  // A top-level component's element with its cells, or nothing (logged)
  // for a kind that is never written.
  void SaveTopLevelComponent(CUIComponent* component);
  void SaveKindAttributes(CUIComponent* component);
  void SaveItems(CUIComponent* component);
  // Puts a new object into the screen: the top level, or the cells of a
  // List parent; null (the object destroyed) when it is refused.
  CUIComponent* PutIntoScreen(CUIComponent* object, CScreenData* document, CUIComponent* parent);
  void ReadBoardBinding(CUIComponent* component);
  // Appends one item per LIST_DATA child: the texts of its NAME and of the
  // VALUE after it.
  template <typename Items>
  void ReadItems(Items& items, const char* logName);
  int ReadInt(const wchar_t* name) const;
  // An image seq: the integer, or -1 (none) when the attribute is absent.
  int ReadImageSeq(const wchar_t* name) const;
  COLORREF ReadColor(const wchar_t* name) const;
};
