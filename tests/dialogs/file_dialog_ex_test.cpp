/*
 * Exercises the file chooser wrapper. MakeChooserFilter rewrites a dialog filter for the chooser.
 * CFileDialogEX::DoModal takes the answers queued on a RecordingUi and keeps the accepted paths
 * and names. For a refused name it shows a warning and asks again. When no answer is queued, or no
 * user interface is installed, it returns IDCANCEL and keeps nothing.
 */
#include <gtest/gtest.h>

#include "dialogs/core/FileDialogEX.h"
#include "tests/support/RecordingUi.h"

using pellora::dialogs::MakeChooserFilter;

namespace {

TEST(FileDialogEX, FilterLosesItsEndAndMatchesAnyCase) {
  // The trailing empty pair is dropped and the descriptions stay as typed. Each letter of an
  // extension becomes a bracket of both cases, so *.png turns into *.[pP][nN][gG]. A digit, such
  // as the 3 in mp3, is left alone, and a bare * stays *.
  EXPECT_EQ(MakeChooserFilter(L"PNG Files (*.png);JPG Files (*.jpg)|*.png;*.jpg||"),
            L"PNG Files (*.png);JPG Files (*.jpg)|*.[pP][nN][gG];*.[jJ][pP][gG]");
  EXPECT_EQ(MakeChooserFilter(L"MP3 Files (*.mp3)|*.mp3|All|*||"), L"MP3 Files (*.mp3)|*.[mM][pP]3|All|*");
  EXPECT_EQ(MakeChooserFilter(L"Any|*"), L"Any|*");
}

TEST(FileDialogEX, KeepsTheChosenPathsAndNames) {
  RecordingUi ui;
  // One queued answer: the full paths and, in the same order, the bare names.
  ui.fileChoices.push_back({{"/tmp/a/photo.big.png", "/tmp/a/b.jpg"}, {L"photo.big.png", L"b.jpg"}});
  CFileDialogEX dialog(L"png", L"PNG Files (*.png)|*.png||");
  ASSERT_EQ(dialog.DoModal(), pellora::ui::IDOK);
  EXPECT_EQ(dialog.GetFileCount(), 2);
  EXPECT_EQ(dialog.GetPathNames(), (std::vector<std::string>{"/tmp/a/photo.big.png", "/tmp/a/b.jpg"}));
  EXPECT_EQ(dialog.GetFileNames(), (std::vector<std::wstring>{L"photo.big.png", L"b.jpg"}));
  EXPECT_EQ(dialog.GetDescription(), L"");
  // The rewritten filter is recorded once, since the chooser opened once.
  EXPECT_EQ(ui.fileFilters, (std::vector<std::wstring>{L"PNG Files (*.png)|*.[pP][nN][gG]"}));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST(FileDialogEX, ANameWithABlankOrOutsideTheCodePageOpensTheChooserAgain) {
  RecordingUi ui;
  ui.fileChoices.push_back({{"/t/ok.png", "/t/my photo.png"}, {L"ok.png", L"my photo.png"}});
  ui.fileChoices.push_back({{"/t/\xe2\x98\x83.png"}, {L"\u2603.png"}});
  ui.fileChoices.push_back({{"/t/\xec\x82\xac\xec\xa7\x84.png"}, {L"사진.png"}});
  CFileDialogEX dialog(L"png", L"PNG Files (*.png)|*.png||");
  ASSERT_EQ(dialog.DoModal(), pellora::ui::IDOK);
  // Three openings: the first two answers are refused, each with one warning box, and only the
  // third answer is kept.
  EXPECT_EQ(ui.fileFilters.size(), 3u);
  ASSERT_EQ(ui.boxes.size(), 2u);
  for (const auto& box : ui.boxes) {
    EXPECT_EQ(box.text, L"There are no spaces in the file name can be saved.");
    EXPECT_EQ(box.caption, L"Warning");
    EXPECT_EQ(box.style, pellora::ui::MB_ICONINFORMATION);
  }
  EXPECT_EQ(dialog.GetFileNames(), (std::vector<std::wstring>{L"사진.png"}));
  EXPECT_EQ(dialog.GetFileCount(), 1);
}

TEST(FileDialogEX, CancelOrNoWindowChoosesNothing) {
  {
    RecordingUi ui;
    CFileDialogEX dialog(L"mp4", L"MP4 Files (*.mp4)|*.mp4||");
    EXPECT_EQ(dialog.DoModal(), pellora::ui::IDCANCEL);
    EXPECT_EQ(dialog.GetFileCount(), 0);
  }
  {
    RecordingUi ui;
    // A refused choice, then a cancel: nothing is kept.
    ui.fileChoices.push_back({{"/t/a b.png"}, {L"a b.png"}});
    CFileDialogEX dialog(L"png", L"PNG|*.png||");
    EXPECT_EQ(dialog.DoModal(), pellora::ui::IDCANCEL);
    EXPECT_EQ(dialog.GetFileCount(), 0);
    EXPECT_TRUE(dialog.GetFileNames().empty());
  }
  CFileDialogEX without(L"png", L"PNG|*.png||");
  // The current interface is saved and put back afterwards, so later tests keep it.
  pellora::ui::UserInterface* previous = pellora::ui::GetUserInterface();
  pellora::ui::SetUserInterface(nullptr);
  EXPECT_EQ(without.DoModal(), pellora::ui::IDCANCEL);
  pellora::ui::SetUserInterface(previous);
}

}  // namespace
