// The built Korean pack as the program reads it: copied into a program folder
// of its own, Korean chosen through the language setting, every text through
// the real LoadLangString.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "appbase/AppGlobals.h"
#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "appbase/LanguagePack.h"
#include "components/UIComponentList.h"
#include "components/UIList.h"
#include "platform/resources.h"
#include "tests/langpack/pack_folder_support.h"
#include "tests/support/TempSettings.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

// The ids the pack leaves out, from the one list the language check reads
// too: "ids<TAB>reason" lines, "#" starting a comment.
std::set<int> EnglishOnlyIds() {
  // A missing file leaves the stream failed, which gives an empty set. On each line only the part
  // before the first tab is read, as numbers split by spaces, and reading stops at the first
  // non-number. For example, "7079 7200<TAB>why" adds 7079 and 7200.
  std::ifstream in(PACK_ENGLISH_ONLY_FILE);
  std::set<int> ids;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream numbers(line.substr(0, line.find('\t')));
    for (int id = 0; numbers >> id;) ids.insert(id);
  }
  return ids;
}

// Each test gets fresh settings and its own program folder holding the built Korean pack.
class KoreanPackTest : public TempSettingsTest {
 protected:
  void SetUp() override {
    TempSettingsTest::SetUp();
    ASSERT_TRUE(programFolder.ready()) << HANPACK_FILE;
  }
  // g_nLanguageIndex is global, so English is restored for the tests that follow.
  void TearDown() override { g_nLanguageIndex = kLanguageEnglish; }
  // Writing the setting also updates the language index through the pointer, and the assertion
  // checks that this happened.
  void ChooseKorean() {
    WriteLanguageSetting(&g_nLanguageIndex, L"한국어");
    ASSERT_EQ(g_nLanguageIndex, kLanguageKorean);
  }
  KoreanPackFolder programFolder;
};

}  // namespace

TEST_F(KoreanPackTest, KoreanChosenGivesThePackTexts) {
  ChooseKorean();
  const struct {
    UINT id;
    const wchar_t* text;
  } cases[] = {
      {128, L"Pellora™ Studio"},
      {2000, L"   프로젝트 탐색기"},
      {3000, L"홈(&H)"},
      {3100, L"로그인"},
      {3109, L"새 앱"},
      {7011, L"내 앱\n설명"},
      {7327, L"새 작업"},
      {7350, L"조건없음"},
      {8000, L"언어 선택이 변경 되었습니다. 프로그램을 다시 시작해 주십시오."},
      {8077, L"등록되지 않은 사용자입니다."},
      {9000, L"전체화면 속성"},
      {9050, L"원본 이미지 크기로"},
      {9120, L"템플릿 적용중입니다."},
      {9121, L"API 주소"},
      {9122, L"API 이름"},
      {9123, L"API 설명"},
      {9124, L"요청방식"},
      {9125, L"파라미터타입"},
      {9126, L"포트"},
      {9127, L"파라미터"},
      {9128, L"개발용 버전입니다."},
      {9129, L" (개발 버전입니다.)"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadLangString(c.id), c.text) << c.id;

  // The argument fills the placeholder, so -3 appears inside the Korean message as "에러코드=-3".
  EXPECT_EQ(FormatLangString(8010, {-3}), L"버전을 만들지 못했습니다. 잠시 후 다시 시도해 주십시오.(에러코드=-3)");
  EXPECT_EQ(FormatLangString(8020, {12}), L"오류가 발생했습니다. error code=12");

  // Ids the pack does not carry read as empty, never as English.
  for (UINT id : {7079u, 7200u, 7201u, 7202u}) EXPECT_EQ(LoadLangString(id), L"") << id;

  // Switching the setting back takes effect at once: the same id 3000 now reads in English.
  WriteLanguageSetting(&g_nLanguageIndex, L"english");
  EXPECT_EQ(LoadLangString(3000), L"Home(&H)");
}

// Every entry of ko.tsv must read back exactly. The bound of 700 also catches a parse that came
// back empty or cut short.
TEST_F(KoreanPackTest, EveryTextOfTheTableReadsBackFromTheBuiltPack) {
  ChooseKorean();
  const auto table = pellora::ParseStringTable(ReadFileBytes(std::string(PELLORA_SOURCE_DIR) + "/langpack/ko.tsv"));
  ASSERT_GT(table.size(), 700u);
  for (const auto& [id, text] : table) EXPECT_EQ(LoadLangString(static_cast<UINT>(id)), text) << id;

  const auto english = pellora::ParseStringTable(
      ReadFileBytes(std::string(PELLORA_SOURCE_DIR) + "/resources/strings/en.tsv"));
  const std::set<int> englishOnly = EnglishOnlyIds();
  // An empty list, for example from a missing file, would make every English id required. The
  // known id 57344 shows the list was really read.
  ASSERT_TRUE(englishOnly.count(57344)) << PACK_ENGLISH_ONLY_FILE;
  // Counts the English ids the pack must carry. Matching the count against the table size,
  // together with the non-empty check, means the pack carries exactly those ids.
  int carried = 0;
  for (const auto& [id, text] : english) {
    if (englishOnly.count(id)) continue;
    ++carried;
    EXPECT_FALSE(LoadLangString(static_cast<UINT>(id)).empty()) << id << " has no Korean text";
  }
  EXPECT_EQ(carried, static_cast<int>(table.size()));
}

// A screen saved while Korean was chosen keeps its cells' unbound column as
// the Korean text of "No Settings"; read with English chosen it is still
// unbound.
TEST_F(KoreanPackTest, ListCellWithTheKoreanNoSettingsIsNotBoundUnderEnglish) {
  // Korean is never chosen here; LoadLangStringFor reads the Korean text directly while English
  // stays chosen.
  ASSERT_EQ(g_nLanguageIndex, kLanguageEnglish);
  const std::wstring koreanNoSettings = LoadLangStringFor(kLanguageKorean, 7033);
  ASSERT_EQ(koreanNoSettings, L"설정 안 함");
  ASSERT_NE(koreanNoSettings, LoadLangString(7033));

  CScreenData screen;
  screen.m_nWidth = 480;
  screen.m_nHeight = 800;
  screen.m_pComponentList = new CUIComponentList;
  // Three cells: one whose column is the Korean "No Settings", one whose column is the English
  // text, and one bound to the real column "title".
  CParser().LoadXml(
      L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>V</VERSION>\r\n</HEAD>\r\n"
      L"<UITEMPLATE Width=\"480\" Height=\"800\">\r\n"
      L"<LIST ID=\"List1\" x=\"0\" y=\"0\" Width=\"200\" Height=\"150\" boardSeq=\"7\" count=\"20\" cellHeight=\"50\">\r\n"
      L"<BUTTON ID=\"Unbound\" x=\"0\" y=\"0\" Width=\"50\" Height=\"20\" columnName=\"" + koreanNoSettings + L"\"/>\r\n"
      L"<LABEL ID=\"English\" x=\"0\" y=\"0\" Width=\"50\" Height=\"20\" columnName=\"No Settings\"/>\r\n"
      L"<BUTTON ID=\"Bound\" x=\"0\" y=\"0\" Width=\"50\" Height=\"20\" columnName=\"title\"/>\r\n"
      L"</LIST>\r\n</UITEMPLATE>\r\n</VERRANE>\r\n",
      &screen);
  ASSERT_EQ(screen.m_pComponentList->GetCount(), 1);
  const auto* list = dynamic_cast<const CUIList*>(screen.m_pComponentList->GetAt(0));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->children.size(), 3u);
  // The Korean text is kept as stored, yet it counts as unbound like the English one. Only "title"
  // is bound.
  EXPECT_EQ(list->children[0]->columnName, koreanNoSettings);
  EXPECT_EQ(list->children[0]->boardBound, 0);
  EXPECT_EQ(list->children[1]->boardBound, 0);
  EXPECT_EQ(list->children[2]->boardBound, 1);
}
