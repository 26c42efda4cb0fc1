// The snapshot a screen read leaves is the screen as this designer writes
// it, whatever form the stored text had: an edit that cannot say what it
// changed and changed nothing leaves the screen unmarked, and one that
// changed the screen marks it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/ComponentFactory.h"
#include "components/UIComponent.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "tests/document/document_support.h"
#include "xml/Parser.h"

namespace {

using namespace doctest;

// A screen of a button, a label and a List with a cell, as this designer
// writes it.
std::wstring WrittenScreen() {
  auto source = NewScreenDocument();
  AddComponent(*source, UI_BUTTON, 10, 20)->Text = L"\uD655\uC778 <&> \"OK\"";
  AddComponent(*source, UI_LABEL, 40, 60)->Text = L"Label";
  CUIComponent* list = AddComponent(*source, UI_LIST, 0, 200);
  CUIComponent* cell = CreateComponent(UI_LABEL, 5, 210, source->m_nWidth, source->m_nHeight);
  list->Add(cell, FALSE, source->m_pComponentList);
  cell->parent = list;
  list->hasChildren = 1;
  return CParser::ScreenXml(source.get());
}

// text with its first from replaced by to; the case fails when from is
// not there.
std::wstring Replaced(std::wstring text, const std::wstring& from, const std::wstring& to) {
  const size_t at = text.find(from);
  if (at == std::wstring::npos) return L"(" + from + L" not found)";
  return text.replace(at, from.size(), to);
}

struct Stored {
  const char* what;
  std::wstring text;
  int components = 3;
};

std::vector<Stored> StoredTexts() {
  const std::wstring written = WrittenScreen();
  return {
      {"as written", written},
      {"its works and script after it",
       written + L"\r\n<WORKMANAGER>\r\n</WORKMANAGER>\r\n<SCRIPT><![CDATA[function user() {}]]></SCRIPT>"},
      {"attributes in another order", Replaced(written, L"x=\"10\" y=\"20\"", L"y=\"20\" x=\"10\"")},
      {"a character reference for a letter", Replaced(written, L"Text=\"Label\"", L"Text=\"L&#97;bel\"")},
      {"an attribute it does not know", Replaced(written, L"x=\"40\"", L"x=\"40\" Shade=\"7\"")},
      {"other spacing between elements", Replaced(written, L"/>\r\n<LABEL", L"/>\n\t\t<LABEL")},
      {"stored at half the width", Replaced(Replaced(written, L"Width=\"320\"", L"Width=\"160\""), L"x=\"40\"",
                                            L"x=\"20\"")},
      {"single quotes", Replaced(written, L"Text=\"Label\"", L"Text='Label'")},
      {"a line break in a caption", Replaced(written, L"Text=\"Label\"", L"Text=\"La&#10;bel\"")},
      // Shorter than what is written of it.
      {"no more than a button's place",
       L"<VERRANE><UITEMPLATE Width=\"320\" Height=\"480\"><BUTTON ID=\"Button1\" x=\"1\" y=\"2\" Width=\"60\" "
       L"Height=\"24\"/></UITEMPLATE></VERRANE>",
       1},
  };
}

std::unique_ptr<CVerraneDoc> Read(const std::wstring& text) {
  auto doc = NewScreenDocument();
  doc->ReadScreenText(text);
  return doc;
}

TEST(ScreenReadSnapshot, AnEditThatChangedNothingLeavesAnyReadScreenUnmarked) {
  for (const Stored& stored : StoredTexts()) {
    auto doc = Read(stored.text);
    ASSERT_EQ(doc->m_pComponentList->GetCount(), stored.components) << stored.what;
    doc->OnScreenEdited(CVerraneDoc::ScreenEdit::Unknown);
    EXPECT_FALSE(doc->IsModified()) << stored.what;
  }
}

TEST(ScreenReadSnapshot, AnEditThatChangedTheScreenMarksAnyReadScreen) {
  for (const Stored& stored : StoredTexts()) {
    auto doc = Read(stored.text);
    ASSERT_EQ(doc->m_pComponentList->GetCount(), stored.components) << stored.what;
    doc->m_pComponentList->GetAt(0)->x += 1;
    doc->OnScreenEdited(CVerraneDoc::ScreenEdit::Unknown);
    EXPECT_TRUE(doc->IsModified()) << stored.what;
  }
}

}  // namespace
