// What the user is told of the characters a screen's uploads leave out:
// each loss (an owner and a character) once per read of the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordingUi.h"
#include "works/ToldCharacterLosses.h"

namespace {

const std::wstring kLeftOut = L"Characters a screen cannot hold were left out of the saved screen:\n";

std::vector<std::wstring> Texts(const RecordingUi& ui) {
  std::vector<std::wstring> texts;
  for (const auto& box : ui.boxes) texts.push_back(box.text);
  return texts;
}

TEST(ToldCharacterLosses, EachLossIsToldOncePerRead) {
  RecordingUi ui;
  ToldCharacterLosses read;
  read.BeginRead({1, 2, 3, 1001});
  const std::vector<XmlOwnedCharacters> both = {{L"WORK \"go\"", L"U+000B"}, {L"Label1", L"U+0001 U+FFFE"}};
  read.Tell(both);
  read.Tell(both);
  // One loss ended: the rest was told already.
  read.Tell({{L"Label1", L"U+0001 U+FFFE"}});
  // A new character of a known owner, and a known character of a new one.
  read.Tell({{L"Label1", L"U+0001 U+0002"}, {L"Label2", L"U+0001"}});
  read.BeginRead({1, 2, 3, 1001});
  read.Tell({{L"Label1", L"U+0001"}});
  read.Tell({});
  EXPECT_EQ(Texts(ui), (std::vector<std::wstring>{kLeftOut + L"WORK \"go\": U+000B\nLabel1: U+0001 U+FFFE",
                                                   kLeftOut + L"Label1: U+0002\nLabel2: U+0001",
                                                   kLeftOut + L"Label1: U+0001"}));
}

TEST(ToldCharacterLosses, AnUploadOfAnOpenScreenSharesItsReadAndAnyOtherTellsAll) {
  RecordingUi ui;
  const std::vector<XmlOwnedCharacters> lost = {{L"Label1", L"U+0001"}};
  {
    ToldCharacterLosses read;
    read.BeginRead({1, 2, 3, 1001});
    TellUploadLosses({1, 2, 3, 1001}, lost);
    TellUploadLosses({1, 2, 3, 1001}, lost);
    TellUploadLosses({1, 2, 3, 2001}, lost);  // another resolution: another document
    TellUploadLosses({1, 2, 3, 2001}, lost);
    // Read as another screen, the memory leaves the first.
    read.BeginRead({1, 2, 4, 1001});
    TellUploadLosses({1, 2, 3, 1001}, lost);
    TellUploadLosses({1, 2, 4, 1001}, lost);
    TellUploadLosses({1, 2, 4, 1001}, lost);
  }
  // Closed: each upload read the screen alone.
  TellUploadLosses({1, 2, 4, 1001}, lost);
  TellUploadLosses({1, 2, 4, 1001}, {});
  EXPECT_EQ(ui.boxes.size(), 6u);
  for (const std::wstring& text : Texts(ui)) EXPECT_EQ(text, kLeftOut + L"Label1: U+0001");
}

}  // namespace
