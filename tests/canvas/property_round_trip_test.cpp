// Every kind's rows edited one by one as a user would, the rebuild handled
// after each: the component then equals one given the same values by
// direct writes, each edit made one record of its row's change, and
// undoing every group gives the original back.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <map>

#include "appbase/AppGlobals.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LanguagePack.h"
#include "document/HistoryRecorder.h"
#include "platform/text/CompareNoCase.h"
#include "platform/text/TextFunctions.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/support/ResourceLists.h"
#include "xml/Parser.h"

namespace {

using namespace propertytest;
namespace r = property_rows;

// Shorthand for the text of a language ID in the current language.
std::wstring T(UINT id) { return LoadLangString(id); }
// Leading decimal digits only; text with no digits gives 0, so "abc" is 0 and "7px" is 7.
int Number(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }
// True only when the whole text is a decimal number: "12" yes, "12px" and "" no.
bool IsNumber(const std::wstring& text) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  std::wcstol(text.c_str(), &end, 10);
  // end stops at the first character wcstol could not read; reaching the terminator means nothing
  // was left over.
  return *end == 0;
}

// Runs fn only when c is of class C and does nothing otherwise, so one rule can write the member
// of several kinds.
template <class C, class Fn>
void As(CUIComponent& c, Fn fn) {
  if (auto* t = dynamic_cast<C*>(&c)) fn(*t);
}

// The value a row now asks for, written straight into the expected
// component; the code its change is recorded with.
struct Expected {
  // The change code a record of this row must carry.
  int code;
  // Writes the row's new value into the expected component: the typed text, or for colour rows the
  // picked colour.
  std::function<void(CUIComponent& b, const std::wstring& text, COLORREF color)> write;
};

// The None text in any case gives -1; otherwise the image is looked up by its ANSI name, and an
// unknown name also gives -1.
int ImageSeq(const std::wstring& name) {
  if (EqualsNoCase(name, T(r::kValueNone))) return -1;
  const DBResourceImageInfo* image = g_pDBManager->FindImageByName(WideToAnsi(name).c_str());
  return image ? image->resourceNumber : -1;
}
// Unlike ImageSeq there is no None branch: any name not found gives -1.
int MediaSeq(const std::wstring& name) {
  const DBResourceVideoInfo* media = g_pDBManager->FindVideoByName(WideToAnsi(name).c_str());
  return media ? media->resourceNumber : -1;
}
// The Settings text gives "1" and any other text "0", the form label flags are stored in.
std::wstring Flag(const std::wstring& text) { return text == T(r::kValueSettings) ? L"1" : L"0"; }
// The same test as Flag, as a bool for members stored as numbers.
bool On(const std::wstring& text) { return text == T(r::kValueSettings); }

// Keyed by the row names of the current language.
std::map<std::wstring, Expected> ExpectedWrites() {
  using Text = const std::wstring&;
  // Rows sharing a code, such as X and Y under HISTORY_POSITION, each record their own change with
  // that code.
  return {
      {T(r::kId), {HISTORY_ID, [](CUIComponent& b, Text t, COLORREF) { b.ID = t; }}},
      {T(r::kSubjectText), {HISTORY_TEXT, [](CUIComponent& b, Text t, COLORREF) { b.Text = t; }}},
      {T(r::kX), {HISTORY_POSITION, [](CUIComponent& b, Text t, COLORREF) { b.x = Number(t); }}},
      {T(r::kY), {HISTORY_POSITION, [](CUIComponent& b, Text t, COLORREF) { b.y = Number(t); }}},
      {T(r::kWidth), {HISTORY_SIZE, [](CUIComponent& b, Text t, COLORREF) { b.width = Number(t); }}},
      {T(r::kHeight), {HISTORY_SIZE, [](CUIComponent& b, Text t, COLORREF) { b.height = Number(t); }}},
      {T(r::kVisibleMode), {HISTORY_VISIBLE, [](CUIComponent& b, Text t, COLORREF) { b.Visible = t == T(7394) ? 0 : 1; }}},
      {T(r::kDisabled), {HISTORY_DISABLE, [](CUIComponent& b, Text t, COLORREF) { b.Enable = On(t) ? 0 : 1; }}},
      {T(r::kBackGroundMode),
       {HISTORY_BACKGROUND_MODE, [](CUIComponent& b, Text t, COLORREF) { b.BackgroundMode = t == T(7391) ? 1 : 0; }}},
      {T(r::kBackGroundColor), {HISTORY_BACKGROUND_COLOR, [](CUIComponent& b, Text, COLORREF c) { b.BackgroundColor = c; }}},
      {T(r::kFontSize), {HISTORY_FONT_SIZE, [](CUIComponent& b, Text t, COLORREF) { b.SetFontSize(Number(t)); }}},
      {T(r::kFontColor), {HISTORY_FONT_COLOR, [](CUIComponent& b, Text, COLORREF c) { b.SetFontColor(c); }}},
      {T(r::kHorizontalAlign),
       {HISTORY_HORIZONTAL_ALIGN, [](CUIComponent& b, Text t, COLORREF) { b.HorizontalTextAlign = ParseHorizontalAlign(t); }}},
      {T(r::kVerticalityAlign),
       {HISTORY_VERTICAL_ALIGN, [](CUIComponent& b, Text t, COLORREF) { b.VerticalTextAlign = ParseVerticalAlign(t); }}},
      {T(r::kShadowEffect), {HISTORY_SHADOW, [](CUIComponent& b, Text t, COLORREF) { GetLabelMembers(&b)->shadow = On(t); }}},
      {T(r::kShadowWidth),
       {HISTORY_SHADOW_WIDTH, [](CUIComponent& b, Text t, COLORREF) { GetLabelMembers(&b)->shadowWidth = Number(t); }}},
      {T(r::kShadowColor),
       {HISTORY_SHADOW_COLOR, [](CUIComponent& b, Text, COLORREF c) { GetLabelMembers(&b)->shadowColor = c; }}},
      {T(r::kMultiLine), {HISTORY_MULTILINE, [](CUIComponent& b, Text t, COLORREF) {
                            // The label members are written when the component has them; a TextBox
                            // stores the flag as a bool.
                            if (auto* l = GetLabelMembers(&b)) l->MultiLine = Flag(t);
                            As<CUITextBox>(b, [&](CUITextBox& x) { x.MultiLine = On(t); });
                          }}},
      {T(r::kEllipsize), {HISTORY_ELLIPSIZE, [](CUIComponent& b, Text t, COLORREF) { GetLabelMembers(&b)->ellipsize = Flag(t); }}},
      {T(r::kMarquee), {HISTORY_MARQUEE, [](CUIComponent& b, Text t, COLORREF) { GetLabelMembers(&b)->marquee = Flag(t); }}},
      {T(r::kTwinkleInterval), {HISTORY_TWINKLE_INTERVAL, [](CUIComponent& b, Text t, COLORREF) {
                                  As<CUITwinkleLabel>(b, [&](CUITwinkleLabel& x) { x.interval = Number(t); });
                                }}},
      {T(r::kBadge), {HISTORY_BADGE, [](CUIComponent& b, Text t, COLORREF) {
                        As<CUIBadgeLabel>(b, [&](CUIBadgeLabel& x) { x.badge = t; });
                        As<CUIBadgeButton>(b, [&](CUIBadgeButton& x) { x.badge = t; });
                      }}},
      {T(r::kPassword), {HISTORY_PASSWORD, [](CUIComponent& b, Text t, COLORREF) { As<CUITextBox>(b, [&](CUITextBox& x) { x.password = On(t); }); }}},
      {T(r::kInputMode), {HISTORY_INPUT_MODE, [](CUIComponent& b, Text t, COLORREF) {
                            // Input mode texts 1 and 2 map to their numbers; any other text gives
                            // 0.
                            As<CUITextBox>(b, [&](CUITextBox& x) { x.InputMode = t == GetInputModeText(1) ? 1 : t == GetInputModeText(2) ? 2 : 0; });
                          }}},
      {T(r::kAutoText), {HISTORY_AUTOTEXT, [](CUIComponent& b, Text t, COLORREF) { As<CUITextBox>(b, [&](CUITextBox& x) { x.autoText = On(t); }); }}},
      {T(r::kHint), {HISTORY_HINT, [](CUIComponent& b, Text t, COLORREF) { As<CUITextBox>(b, [&](CUITextBox& x) { x.hint = t; }); }}},
      {T(r::kUrl), {HISTORY_URL, [](CUIComponent& b, Text t, COLORREF) {
                      As<CUIImage>(b, [&](CUIImage& x) { x.url = t; });
                      As<CUIRoundedImage>(b, [&](CUIRoundedImage& x) { x.url = t; });
                      As<CUIAudio>(b, [&](CUIAudio& x) { x.url = t; });
                    }}},
      {T(r::kUrlAddress), {HISTORY_URL, [](CUIComponent& b, Text t, COLORREF) { As<CUIWebPage>(b, [&](CUIWebPage& x) { x.url = t; }); }}},
      {T(r::kRoundRadius), {HISTORY_ROUND_RADIUS, [](CUIComponent& b, Text t, COLORREF) {
                              // Stored as text of the parsed number, so "5px" becomes "5".
                              As<CUIRoundedImage>(b, [&](CUIRoundedImage& x) { x.roundRadius = std::to_wstring(Number(t)); });
                            }}},
      {T(r::kAutoPlay), {HISTORY_AUTOPLAY, [](CUIComponent& b, Text t, COLORREF) {
                           As<CUIAudio>(b, [&](CUIAudio& x) { x.autoStart = t == T(r::kValueUse); });
                           As<CUIVideo>(b, [&](CUIVideo& x) { x.autoStart = t == T(r::kValueUse); });
                         }}},
      {T(r::kInitialState), {HISTORY_INITIAL_STATE, [](CUIComponent& b, Text t, COLORREF) {
                               As<CUIToggleButton>(b, [&](CUIToggleButton& x) { x.check = t == T(r::kValueOn) ? L"1" : L"0"; });
                               As<CUICheckBox>(b, [&](CUICheckBox& x) { x.check = t == T(r::kValueChecked) ? L"1" : L"0"; });
                             }}},
      {T(r::kPopupType), {HISTORY_POPUP_TYPE, [](CUIComponent& b, Text t, COLORREF) {
                            As<CUIPopup>(b, [&](CUIPopup& x) { x.type = std::to_wstring(ParsePopupKind(t)); });
                          }}},
      {T(r::kTitle), {HISTORY_TITLE, [](CUIComponent& b, Text t, COLORREF) { As<CUIPopup>(b, [&](CUIPopup& x) { x.title = t; }); }}},
      {T(r::kContent), {HISTORY_CONTENT, [](CUIComponent& b, Text t, COLORREF) { As<CUIPopup>(b, [&](CUIPopup& x) { x.message = t; }); }}},
      {PopupButtonRowName(1), {HISTORY_BUTTON1, [](CUIComponent& b, Text t, COLORREF) { As<CUIPopup>(b, [&](CUIPopup& x) { x.buttonText1 = t; }); }}},
      {PopupButtonRowName(2), {HISTORY_BUTTON2, [](CUIComponent& b, Text t, COLORREF) { As<CUIPopup>(b, [&](CUIPopup& x) { x.buttonText2 = t; }); }}},
      {PopupButtonRowName(3), {HISTORY_BUTTON3, [](CUIComponent& b, Text t, COLORREF) { As<CUIPopup>(b, [&](CUIPopup& x) { x.buttonText3 = t; }); }}},
      {T(r::kViewCount), {HISTORY_VIEW_COUNT, [](CUIComponent& b, Text t, COLORREF) {
                            // Raised to at least 1: "0" and "-4" both give 1.
                            As<CUIList>(b, [&](CUIList& x) { x.viewCount = std::max(1, Number(t)); });
                          }}},
      {T(r::kSearchCount), {HISTORY_SEARCH_COUNT, [](CUIComponent& b, Text t, COLORREF) {
                              As<CUIList>(b, [&](CUIList& x) { x.count = std::max(1, Number(t)); });
                            }}},
      {T(r::kDataTable), {HISTORY_DATA_TABLE, [](CUIComponent& b, Text t, COLORREF) {
                            As<CUIList>(b, [&](CUIList& x) {
                              // Starts unbound and takes the number of a matching table;
                              // boardBound follows whether one matched.
                              x.boardSeq = -1;
                              for (const DBTableInfo& table : g_pDBManager->m_tables)
                                if (table.projectSeq == 7 && AnsiToWide(table.name) == t) x.boardSeq = table.boardSeq;
                              x.boardBound = x.boardSeq != -1;
                            });
                          }}},
      {T(r::kPhoneNumber), {HISTORY_PHONE_NUMBER, [](CUIComponent& b, Text t, COLORREF) {
                              As<CUISMSButton>(b, [&](CUISMSButton& x) { x.phoneNum = t; });
                              As<CUICallButton>(b, [&](CUICallButton& x) { x.phoneNum = t; });
                            }}},
      {T(r::kMailAddress), {HISTORY_MAIL_ADDRESS, [](CUIComponent& b, Text t, COLORREF) { As<CUIMailButton>(b, [&](CUIMailButton& x) { x.address = t; }); }}},
      {T(r::kDefaultButtonImage), {HISTORY_DEFAULT_BUTTON_IMAGE, [](CUIComponent& b, Text t, COLORREF) { b.ImageSeq = ImageSeq(t); }}},
      {T(r::kSelectButtonImage), {HISTORY_SELECT_BUTTON_IMAGE, [](CUIComponent& b, Text t, COLORREF) { b.secondImageSeq = ImageSeq(t); }}},
      {T(r::kDisableImage), {HISTORY_DISABLE_IMAGE, [](CUIComponent& b, Text t, COLORREF) {
                               if (auto* x = GetButtonMembers(&b)) x->disableImageSeq = ImageSeq(t);
                               As<CUICheckBox>(b, [&](CUICheckBox& x) { x.disabledImageSeq = ImageSeq(t); });
                             }}},
      {T(r::kOffImage), {HISTORY_OFF_IMAGE, [](CUIComponent& b, Text t, COLORREF) { b.ImageSeq = ImageSeq(t); }}},
      {T(r::kOnImage), {HISTORY_ON_IMAGE, [](CUIComponent& b, Text t, COLORREF) { b.secondImageSeq = ImageSeq(t); }}},
      {T(r::kForegroundImage), {HISTORY_FOREGROUND_IMAGE, [](CUIComponent& b, Text t, COLORREF) {
                                  As<CUIImageButton>(b, [&](CUIImageButton& x) { x.foregroundImageSeq = ImageSeq(t); });
                                }}},
      {T(r::kSetImage), {HISTORY_IMAGE, [](CUIComponent& b, Text t, COLORREF) {
                           // A SelectBox's image goes to its own ImageSeq member; every other kind
                           // writes the base one.
                           if (auto* box = dynamic_cast<CUISelectBox*>(&b)) box->ImageSeq = ImageSeq(t);
                           else b.ImageSeq = ImageSeq(t);
                         }}},
      {T(r::kSetBackgroundImage), {HISTORY_BACKGROUND_IMAGE, [](CUIComponent& b, Text t, COLORREF) { b.ImageSeq = ImageSeq(t); }}},
      {T(r::kSetForegroundImage), {HISTORY_FOREGROUND_IMAGE, [](CUIComponent& b, Text t, COLORREF) { b.secondImageSeq = ImageSeq(t); }}},
      {T(r::kAudioSetting), {HISTORY_MEDIA_RESOURCE, [](CUIComponent& b, Text t, COLORREF) { As<CUIAudio>(b, [&](CUIAudio& x) { x.AudioSeq = MediaSeq(t); }); }}},
      {T(r::kVideoSetting), {HISTORY_MEDIA_RESOURCE, [](CUIComponent& b, Text t, COLORREF) { As<CUIVideo>(b, [&](CUIVideo& x) { x.VideoSeq = MediaSeq(t); }); }}},
  };
}

// Adds images, videos and tables to the manager so image, media and data table rows have other
// options to move to.
class PropertyRoundTripTest : public PropertyChangesFixture {
 protected:
  void SetUp() override {
    PropertyChangesFixture::SetUp();
    // Images named sky and sea, with numbers 11 and 12.
    manager.m_images.push_back(DBResourceImageInfo{1, 11, "sky", "", "", {}});
    manager.m_images.push_back(DBResourceImageInfo{2, 12, "sea", "", "", {}});
    manager.m_videos.push_back(DBResourceVideoInfo{4, 21, "intro", "", ""});
    manager.m_videos.push_back(DBResourceVideoInfo{5, 22, "song", "", ""});
    MarkResourceListsOf(manager, kApp);
    DBTableInfo orders, people;
    // Both tables belong to kApp, so either one binds a List.
    orders.projectSeq = people.projectSeq = kApp;
    orders.boardSeq = 40;
    orders.name = "orders";
    people.boardSeq = 41;
    people.name = "people";
    manager.m_tables = {orders, people};
  }

  // Edits every enabled row of the selection's rows as a user would: the
  // first other option (the last with lastOption: never "None", which a
  // value lost on the way would also read as), or a number 3 higher, or the
  // text with a "9" after it; the same value goes straight into b, and
  // codes gets each edit's change code.
  void EditEveryRow(CUIComponent& b, std::vector<int>& codes, bool lastOption = false) {
    // Names are collected first and each row is found again by name, since each edit is followed
    // by a rebuild of the grid.
    const auto expected = ExpectedWrites();
    std::vector<std::wstring> names;
    for (const auto& row : ui.grid.GetRows())
      if (!row->IsGroup()) names.push_back(row->GetName());
    for (const std::wstring& name : names) {
      CPropertyData* row = ui.grid.FindPropertyByName(name);
      auto rule = expected.find(name);
      // Rows that are disabled, open a dialog through a button, or have no entry in the expected
      // map are left alone.
      if (!row || !row->IsEnabled() || row->HasButton() || rule == expected.end()) continue;
      SCOPED_TRACE(name);
      const std::wstring now = row->GetValueText();
      COLORREF color = 0;
      std::wstring typed;
      bool edited = false;
      if (row->GetKind() == PropertyKind::Color) {
        // Alternates between two colours, so the pick always differs from the current one.
        color = ui.grid.GetPropertyColor(name) == RGB(1, 2, 3) ? RGB(4, 5, 6) : RGB(1, 2, 3);
        edited = rows.PickColor(name, color);
        typed = std::to_wstring(color);
      } else {
        for (const std::wstring& option : row->GetOptions())
          if (option != now && option != T(r::kValueAddImage)) {
            typed = option;
            if (!lastOption) break;
          }
        // Rows without another option get a number 3 higher ("10" becomes "13") or the text with
        // "9" added.
        if (typed.empty()) typed = IsNumber(now) ? std::to_wstring(Number(now) + 3) : now + L"9";
        edited = rows.Edit(name, typed);
      }
      ASSERT_TRUE(edited);
      // The same value goes into b the way the map says, and the code is kept for the record
      // checks.
      rule->second.write(b, typed, color);
      codes.push_back(rule->second.code);
      // Handled after each edit so the next row is read from the rebuilt grid.
      Drain();
    }
  }

  // A component of the kind with every member set, as the canvas holds it.
  std::unique_ptr<CUIComponent> FullySet(int kind, const std::wstring& id) {
    // Every kind is made at (10, 20), 480 by 762, and then has every member set.
    std::unique_ptr<CUIComponent> c(CreateComponent(kind, 10, 20, 480, 762));
    SetEveryMember(c.get());
    c->ID = id;
    return c;
  }
};

// Every recordable field of a and b, field by field. An undo brings the
// font size back as the record holds it, whole pixels.
void ExpectSameMembers(CUIComponent& a, CUIComponent& b, bool undone = false) {
  // Walks every code from HISTORY_ID to HISTORY_MAIL_ADDRESS; both components must hold the same
  // set of fields and equal values.
  for (int code = HISTORY_ID; code <= HISTORY_MAIL_ADDRESS; ++code) {
    ComponentState sa, sb;
    const bool has = ReadComponentState(a, code, sa);
    EXPECT_EQ(has, ReadComponentState(b, code, sb));
    EXPECT_TRUE(sa == sb) << "field of change " << code;
  }
  // boardBound is compared on its own, outside the per-code states.
  EXPECT_EQ(a.boardBound, b.boardBound);
  if (undone) {
    // After an undo only whole pixels are compared: 16.7 against 16 passes.
    EXPECT_EQ(static_cast<int>(a.FontSize), static_cast<int>(b.FontSize));
    return;
  }
  EXPECT_EQ(a.FontSize, b.FontSize);
  // A List's cells take its height at every edit.
  if (auto* list = dynamic_cast<CUIList*>(&a)) EXPECT_EQ(list->cellHeight, list->height);
}

// Rows are found by the names of the current language: the same in Korean.
class PropertyRoundTripInLanguageTest : public PropertyRoundTripTest,
                                        public ::testing::WithParamInterface<int> {
 protected:
  // Language packs are read from the build's bin folder, and the language comes from the test
  // parameter.
  void SetUp() override {
    PropertyRoundTripTest::SetUp();
    pellora::SetLanguagePackFolder(std::string(PELLORA_BUILD_DIR) + "/bin");
    g_nLanguageIndex = GetParam();
  }
  void TearDown() override {
    // Put back to English with no pack folder, so later tests read English row names.
    g_nLanguageIndex = kLanguageEnglish;
    pellora::SetLanguagePackFolder("");
    PropertyRoundTripTest::TearDown();
  }
};

// The same test runs once in English and once in Korean.
INSTANTIATE_TEST_SUITE_P(Languages, PropertyRoundTripInLanguageTest,
                         ::testing::Values(kLanguageEnglish, kLanguageKorean));

TEST_P(PropertyRoundTripInLanguageTest, EveryRowOfEveryKindEditedAndUndone) {
  // In the Korean run, a row name that differs from its English one shows the pack was loaded.
  if (GetParam() == kLanguageKorean) ASSERT_NE(T(r::kFontSize), LoadLangStringFor(kLanguageEnglish, r::kFontSize)) << "the pack is built";
  for (int kind = 0; kind < UI_TYPE_COUNT; ++kind) {
    if (!IsClassKind(kind)) continue;
    SCOPED_TRACE(kind);
    doc->m_pComponentList->DeleteAll();
    // Records from earlier kinds stay, so the checks below count from this index.
    const size_t earlier = Records().size();
    const std::wstring id = L"Thing" + std::to_wstring(kind);
    // a goes to the canvas list, which takes the pointer after release; b receives the expected
    // writes; original stays untouched for the undo check.
    std::unique_ptr<CUIComponent> made = FullySet(kind, id);
    CUIComponent* a = made.release();
    doc->m_pComponentList->Add(a, TRUE);
    std::unique_ptr<CUIComponent> b = FullySet(kind, id);
    std::unique_ptr<CUIComponent> original = FullySet(kind, id);
    Select(a);
    // Builds the grid for the selected component before any row is edited.
    view->InitProperty();

    // Nothing edited yet: a notification changes nothing.
    EXPECT_EQ(view->PropertyDataChanged(), 1);
    ExpectSameMembers(*a, *original);

    std::vector<int> codes;
    EditEveryRow(*b, codes);
    // At least six rows are expected to be edited for every kind.
    EXPECT_GE(codes.size(), 6u) << "the common rows at least were edited";
    ExpectSameMembers(*a, *b);
    const std::vector<HistoryRecord> all = Records();
    // Exactly one new record per edit, in the order the edits were made, each with its row's code.
    ASSERT_EQ(all.size(), earlier + codes.size()) << "one record per edit";
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(all[earlier + i].changeCode, codes[i]) << i;

    // After every group is undone, a must match the untouched copy.
    UndoAll();
    ExpectSameMembers(*a, *original, true);
  }
}

// What the grid sets is what the screen stores: every row of every kind
// edited, the screen saved and read into a fresh document, and every edited
// field of the read component equals the edited one's.
TEST_F(PropertyRoundTripTest, EveryRowOfEveryKindEditedIsSavedAndReadBack) {
  for (int kind = 0; kind < UI_TYPE_COUNT; ++kind) {
    if (!IsClassKind(kind)) continue;
    SCOPED_TRACE(kind);
    doc->m_pComponentList->DeleteAll();
    const std::wstring id = L"Thing" + std::to_wstring(kind);
    // The edited component is added to the canvas; scratch only receives the map's writes and is
    // not compared here.
    CUIComponent* edited = FullySet(kind, id).release();
    doc->m_pComponentList->Add(edited, TRUE);
    Select(edited);
    view->InitProperty();
    std::unique_ptr<CUIComponent> scratch = FullySet(kind, id);
    std::vector<int> codes;
    // lastOption picks the last other option, so these edits differ from the first test's.
    EditEveryRow(*scratch, codes, true);

    CVerraneDoc fresh;
    ASSERT_TRUE(fresh.OnNewDocument());
    // The fresh document takes the version, project and screen numbers of the edited one before
    // reading.
    fresh.SetScreenInfo(0, doc->m_nVersionSeq, doc->m_nProjectSeq, doc->m_nUISeq, 0, L"1.0", L"Home");
    fresh.SetResolution(1001);
    // The edited screen is saved to XML and read into the fresh document.
    fresh.ReadScreenText(CParser().SaveXml(doc));
    ASSERT_EQ(fresh.m_pComponentList->GetCount(), 1);
    CUIComponent* read = fresh.m_pComponentList->GetAt(0);
    // The fields the rows edited (a kind stores only what it shows).
    for (int code : codes) {
      ComponentState want, got;
      // Each field the edits touched must exist on both components and hold equal values.
      ASSERT_TRUE(ReadComponentState(*edited, code, want));
      EXPECT_TRUE(ReadComponentState(*read, code, got));
      EXPECT_TRUE(want == got) << "field of change " << code;
    }
  }
}

}  // namespace
