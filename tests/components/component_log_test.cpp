// The log lines of the component code: each under its own function's name.
#include <gtest/gtest.h>

#include "components/UIButtons.h"
#include "components/UIComponentList.h"
#include "components/UILabels.h"
#include "platform/log.h"
#include "tests/components/drawing_support.h"
#include "tests/support/TempFolder.h"

// The global log is pointed at a file in a temporary folder, component code is driven through
// logged paths, and the log is closed before the file is read. Each expected fragment only has to
// appear somewhere in the file.
TEST(ComponentLog, LinesCarryTheNamesOfTheirFunctions) {
  TempFolder dir;
  const std::string path = dir.path() + "/components.log";
  g_hLog = InitLog(path);
  ASSERT_NE(g_hLog, nullptr);
  {
    FakeImageSource images;
    CUIComponentList list;
    auto* button = new CUIButton(0, 0, 30, 30);
    list.Add(button, FALSE);
    auto* odd = new CUIButton(0, 0, 30, 30);
    odd->type = UI_KIND36;
    list.Add(odd, FALSE);
    CUILabel label(0, 0, 30, 15), child(0, 0, 30, 15);
    // A label takes no children, so Add returns false and logs the refusal under
    // CUIComponent::Add.
    EXPECT_FALSE(label.Add(&child, FALSE, &list));
    button->SetImageNumber(99, kTestApp);
    CUITwinkleLabel twinkle(0, 0, 30, 15);
    // Drawing with null arguments is expected to log a failed OnPrepareDraw.
    twinkle.Draw(nullptr, nullptr);
    button->Draw(nullptr, nullptr);
  }
  CloseLog(g_hLog);
  g_hLog = nullptr;
  const std::string log = dir.ReadFile("components.log");
  for (const char* expected : {
           "[CUIComponentList::Add:", "] 부모 컴포넌트를 추가합니다.",
           "[CUIComponentList::SetComponentID:", "] 설정된 ID=Button1",
           "] [ERROR] 컴포넌트 종류을 알 수 없습니다.",
           "[CUIComponent::Add:", "] 자식 컴포넌트를 포함 할수 있는 컴포넌트가 아닙니다.",
           "[CUIComponent::SetImageNumber:", "] 유효하지 않은 seq 값 : 99",
           "[CUITwinkleLabel::Draw:", "[CUIButton::Draw:", "] [ERROR] Failed to OnPrepareDraw()",
       }) {
    EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
  }
}
