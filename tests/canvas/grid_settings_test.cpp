// The grid settings as every canvas reads and writes them.
#include <gtest/gtest.h>

#include "appbase/Settings.h"
#include "canvas/view/GridSettings.h"
#include "canvas/view/VerraneView.h"
#include "tests/support/TempSettings.h"

namespace {

// Each test runs over the temporary settings store that TempSettingsTest provides, so the grid
// entries start out unwritten.
class GridSettingsTest : public TempSettingsTest {
 protected:
  // g_GridSettings is one global that every canvas reads; resetting it to a default-built value
  // keeps values loaded or assigned in one test out of the next.
  void TearDown() override { g_GridSettings = GridSettings{}; }
};

TEST_F(GridSettingsTest, MissingEntriesGiveTheDefaults) {
  // No grid entry has been written yet, so this load must fall back to every default.
  CVerraneView::LoadGridSettings();
  EXPECT_EQ(g_GridSettings.bGridUse, 0);
  EXPECT_EQ(g_GridSettings.nGridGap, 20);
  EXPECT_EQ(g_GridSettings.szGridColor, L"C0C0C0");
  EXPECT_EQ(g_GridSettings.nGridPos, 0);
}

TEST_F(GridSettingsTest, StoredTextsAreReadAsTheyWereAlways) {
  // Each row holds the three stored texts and the values loading must give. The use flag is 1 only
  // for "1" here, not for "2", "true" or " 1". A gap of zero, below zero or without digits falls
  // back to 20, while " 7px" gives 7. A position of "257" reads as 1, and "x" or "" read as 0.
  struct Case {
    const wchar_t *use, *gap, *pos;
    BYTE gridUse;
    int gridGap;
    BYTE gridPos;
  } cases[] = {
      {L"1", L"15", L"1", 1, 15, 1},    {L"2", L"0", L"257", 0, 20, 1}, {L"true", L"-5", L"0", 0, 20, 0},
      {L" 1", L"abc", L"", 0, 20, 0},   {L"1", L" 7px", L"x", 1, 7, 0},
  };
  for (const Case& c : cases) {
    // All three entries are rewritten each round, so no row depends on texts left by the row
    // before.
    WriteSettingText(kSettingGridUse, c.use);
    WriteSettingText(kSettingGridGap, c.gap);
    WriteSettingText(kSettingGridPos, c.pos);
    CVerraneView::LoadGridSettings();
    EXPECT_EQ(g_GridSettings.bGridUse, c.gridUse) << c.use;
    EXPECT_EQ(g_GridSettings.nGridGap, c.gridGap) << c.gap;
    EXPECT_EQ(g_GridSettings.nGridPos, c.gridPos) << c.pos;
  }
  // The colour is kept as written, a text too long for the record cut.
  WriteSettingText(kSettingGridColor, L"zz");
  CVerraneView::LoadGridSettings();
  EXPECT_EQ(g_GridSettings.szGridColor, L"zz");
  WriteSettingText(kSettingGridColor, std::wstring(300, L'A'));
  CVerraneView::LoadGridSettings();
  // A 300-character colour text must come back cut to kGridColorMaxLength characters, not
  // rejected.
  EXPECT_EQ(g_GridSettings.szGridColor.size(), kGridColorMaxLength);
}

TEST_F(GridSettingsTest, SavedAsDecimalTextsAndReadBack) {
  g_GridSettings.bGridUse = 1;
  g_GridSettings.nGridGap = 12;
  g_GridSettings.szGridColor = L"FF0000";
  g_GridSettings.nGridPos = 1;
  CVerraneView::SaveGridSettings();
  EXPECT_EQ(ReadSettingText(kSettingGridUse), L"1");
  EXPECT_EQ(ReadSettingText(kSettingGridGap), L"12");
  EXPECT_EQ(ReadSettingText(kSettingGridColor), L"FF0000");
  EXPECT_EQ(ReadSettingText(kSettingGridPos), L"1");
  // The global is reset before loading, so the values checked can only come from the saved decimal
  // texts.
  g_GridSettings = GridSettings{};
  CVerraneView::LoadGridSettings();
  EXPECT_EQ(g_GridSettings.nGridGap, 12);
  EXPECT_EQ(g_GridSettings.bGridUse, 1);
}

}  // namespace
