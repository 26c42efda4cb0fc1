// The last look at a screen's text before it goes to the service: each
// character the service cannot keep is named with its component, an
// invisible one or one that turns the text around by its code.
#include <gtest/gtest.h>

#include <string>

#include "components/ComponentFactory.h"
#include "document/ScreenTextCheck.h"
#include "tests/document/document_support.h"
#include "tests/support/RecordingUi.h"
#include "xml/XmlOwner.h"

namespace {

using namespace doctest;

std::wstring Screen(const std::wstring& labelText) {
  return L"<VERRANE><UITEMPLATE><LABEL ID=\"Label1\" Text=\"" + labelText + L"\"/></UITEMPLATE></VERRANE>";
}

TEST(ScreenTextCheck, EachCharacterIsNamedAsAMessageShowsIt) {
  const struct {
    std::wstring text;
    std::wstring told;
  } cases[] = {
      {L"a\u200Bb", L"Label1: U+200B"},
      {L"\u202Eabc", L"Label1: U+202E"},
      {L"x\u2067y\u2069", L"Label1: U+2067 U+2069"},
      {L"\uFEFF\u00A0\u2028", L"Label1: U+FEFF U+00A0 U+2028"},
      {L"caf\u00E9 \u2713", L"Label1: \u00E9 \u2713"},
      {L"\U0001F600\u200B\U0001F600", L"Label1: \U0001F600 U+200B"},
      {L"\uD55C\uAE00 \u00AD", L""},  // the service keeps these
  };
  for (const auto& c : cases) EXPECT_EQ(OwnedCharacterLines(FindUnheldScreenText(Screen(c.text))), c.told) << c.told;
}

TEST(ScreenTextCheck, TheRefusalShowsAnInvisibleCharacterByItsCode) {
  RecordingUi ui;
  auto doc = NewScreenDocument();
  CUIComponent* label = AddComponent(*doc, UI_LABEL);
  label->Text = L"pay\u200Bnow";
  EXPECT_FALSE(AcceptScreenText(*doc));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"The service cannot keep these characters, so nothing was sent. Please change them and try "
                              L"again.\n" + label->GetID() + L": U+200B");
}

}  // namespace
