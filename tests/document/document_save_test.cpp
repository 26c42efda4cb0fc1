// Asking before a close and saving, against a scripted service: the answers
// of the question, a failed save that keeps the mark, a failed fetch of the
// stored copy that uploads nothing, a fetch of a screen the service holds
// that reads "never saved" (cut short) and stops the save, an upload
// answered without a result code, and the commands that save first.
#include <gtest/gtest.h>

#include "appbase/CommandIds.h"
#include "appbase/DocTemplate.h"
#include "components/UIComponentList.h"
#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"
#include "works/RecordWorks.h"

namespace {

using namespace doctest;
using namespace pellora::ui;

const std::wstring kAsk = L"Do you want to save the changes?";
const std::wstring kFailed = L"Failed to store data. After a short time, please try again.";

// A screen that was never saved: both fetches find nothing.
std::string NeverSaved() { return HttpReply(DBReplyBytes(0)); }
std::string Refused() { return HttpReply(DBReplyBytes(122)); }
std::string Stored() { return HttpReply(DBReplyBytes(0)); }
// A complete-looking "never saved" answer whose head names no length: the
// connection closed where a stored screen's rows should have followed.
std::string CutAfterTheCode() { return "HTTP/1.1 200 OK\r\n\r\n" + DBReplyBytes(0); }

bool HasUpload(const std::vector<std::string>& requests) {
  for (const std::string& r : requests)
    if (r.find("POST /API/API_UI_SAVE.asp") != std::string::npos) return true;
  return false;
}

class DocumentSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(g_pDBManager, nullptr);
    WorksOf(*g_pDBManager).clear();
    g_hLog = InitLog(logs.path() + "/doc.log");
    doc = NewScreenDocument();
    AddComponent(*doc, UI_BUTTON)->selected = 1;
    doc->SetModifiedFlag(TRUE);
  }
  void TearDown() override {
    CloseLog(g_hLog);
    g_hLog = nullptr;
    WorksOf(*g_pDBManager).clear();
  }
  void Serve(std::vector<std::string> answers) {
    service = std::make_unique<ScriptedService>(std::move(answers));
    SignInForTest(*g_pDBManager, service->port());
  }
  std::vector<std::string> Requests() {
    service->Stop();
    return service->requests();
  }
  std::string Log() {
    CloseLog(g_hLog);
    g_hLog = nullptr;
    return logs.ReadFile("doc.log");
  }

  TempFolder logs;
  RecordingUi ui;
  RecordingDocumentUi documentUi;
  std::unique_ptr<ScriptedService> service;
  std::unique_ptr<CVerraneDoc> doc;
};

TEST_F(DocumentSaveTest, TheAnswersOfTheQuestion) {
  struct Case {
    const char* name;
    bool modified;
    int answer;
    std::vector<std::string> replies;
    BOOL result;
    size_t boxes;
    bool stillModified;
    size_t requests;
  } cases[] = {
      {"not modified", false, 0, {}, TRUE, 0, false, 0},
      // One fetch of the stored screen serves the user script and the works.
      {"yes", true, IDYES, {NeverSaved(), Stored()}, TRUE, 1, false, 2},
      {"yes failing", true, IDYES, {NeverSaved(), Refused()}, FALSE, 2, true, 2},
      {"no", true, IDNO, {}, TRUE, 1, false, 0},
      {"cancel", true, IDCANCEL, {}, FALSE, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case a screen never saved: once saved, the service holds it.
    doc = NewScreenDocument();
    AddComponent(*doc, UI_BUTTON)->selected = 1;
    Serve(c.replies);
    ui.boxes.clear();
    ui.answers = {c.answer};
    doc->SetModifiedFlag(c.modified);
    EXPECT_EQ(doc->SaveModified(), c.result);
    ASSERT_EQ(ui.boxes.size(), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(ui.boxes[0].text, kAsk);
      EXPECT_EQ(ui.boxes[0].style, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
    }
    if (c.boxes > 1) {
      EXPECT_EQ(ui.boxes[1].text, kFailed);
      EXPECT_EQ(ui.boxes[1].style, UINT(MB_ICONINFORMATION));
    }
    EXPECT_EQ(doc->IsModified(), c.stillModified ? TRUE : FALSE);
    EXPECT_EQ(doc->GetTitle(), c.stillModified ? L" Main - 100% *" : L" Main - 100% ");
    const std::vector<std::string> requests = Requests();
    EXPECT_EQ(requests.size(), c.requests);
    if (c.requests == 2) {
      EXPECT_NE(requests[0].find("API_UI_LOAD.asp?"), std::string::npos);
      EXPECT_NE(requests[1].find("POST /API/API_UI_SAVE.asp"), std::string::npos);
      EXPECT_NE(requests[1].find("<BUTTON"), std::string::npos);
    }
  }
  const std::string log = Log();
  EXPECT_NE(log.find("[CVerraneDoc::SaveModified:"), std::string::npos);
  EXPECT_NE(log.find("] [INFO] 수정된 내용이 존재하지 않음.\n"), std::string::npos);
  EXPECT_NE(log.find("] [ERROR] 데이타 저장 실패\n"), std::string::npos);
  EXPECT_NE(log.find("] [INFO] 사용자가 취소함.\n"), std::string::npos);
}

// One round of questions over several screens, as sign-out and closing the
// designer ask: a No is carried out only when the round ends without a
// Cancel, so No then Cancel leaves both screens modified, marked and open,
// and the next round asks both again.
TEST_F(DocumentSaveTest, NoThenCancelInOneRoundLeavesEveryScreenAsItWas) {
  CDocTemplate docs(130, [] { return std::make_unique<CVerraneDoc>(); }, nullptr);
  std::vector<CVerraneDoc*> screens;
  for (const wchar_t* name : {L"Main", L"Detail"}) {
    auto* screen = static_cast<CVerraneDoc*>(docs.OpenDocumentFile());
    ASSERT_NE(screen, nullptr);
    screen->SetScreenInfo(kAppIndex, kVersion, kApp, kScreen + static_cast<int>(screens.size()), 0, L"0.1", name);
    AddComponent(*screen, UI_BUTTON);
    screen->SetModifiedFlag(TRUE);
    screens.push_back(screen);
  }
  const std::vector<std::wstring> titles = {L" Main - 100% *", L" Detail - 100% *"};
  ui.answers = {IDNO, IDCANCEL};
  EXPECT_FALSE(docs.SaveAllModified());
  ASSERT_EQ(ui.boxes.size(), 2u);
  // Each question is asked with its own screen in front.
  EXPECT_EQ(ui.boxes[0].front, screens[0]);
  EXPECT_EQ(ui.boxes[1].front, screens[1]);
  ASSERT_EQ(docs.GetDocumentCount(), 2);
  for (size_t i = 0; i < screens.size(); ++i) {
    EXPECT_TRUE(screens[i]->IsModified()) << i;
    EXPECT_EQ(screens[i]->GetTitle(), titles[i]);
  }

  ui.boxes.clear();
  ui.answers = {IDNO, IDNO};
  EXPECT_TRUE(docs.SaveAllModified());
  EXPECT_EQ(ui.boxes.size(), 2u) << "both are asked again";
  for (CVerraneDoc* screen : screens) EXPECT_FALSE(screen->IsModified());
  EXPECT_EQ(screens[0]->GetTitle(), L" Main - 100% ");
}

TEST_F(DocumentSaveTest, AFailedFetchOfTheStoredCopyUploadsNothing) {
  Serve({Refused()});
  ui.answers = {IDYES};
  EXPECT_FALSE(doc->SaveModified());
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, kFailed);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(Requests().size(), 1u);

  // The same without asking.
  Serve({Refused()});
  EXPECT_FALSE(doc->SaveNotMessageBoxModified());
  EXPECT_EQ(ui.boxes.back().text, kFailed);
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_NE(Log().find("[CVerraneDoc::SaveNotMessageBoxModified:"), std::string::npos);
}

TEST_F(DocumentSaveTest, WorksOfTheComponentSaveFirstWithoutAsking) {
  Serve({NeverSaved(), Stored()});
  EXPECT_TRUE(doc->OnCmdMsg(ID_COMPONENT_WORKS));
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(Requests().size(), 2u);
  ASSERT_EQ(documentUi.workManager.size(), 1u);
  const auto& call = documentUi.workManager[0];
  EXPECT_EQ(call.projectIndex, kAppIndex);
  EXPECT_EQ(call.versionSeq, kVersion);
  EXPECT_EQ(call.uiSeq, kScreen);
  EXPECT_EQ(call.oneComponent, 1);
  EXPECT_EQ(call.componentId, doc->m_pComponentList->GetAt(0)->GetID());

  // A failed save with nothing unsaved still opens the manager; nothing
  // selected gives no ID.
  doc->m_pComponentList->ClearSelection();
  Serve({Refused()});
  doc->OnComponentWorks();
  ASSERT_EQ(documentUi.workManager.size(), 2u);
  EXPECT_EQ(documentUi.workManager[1].componentId, L"");
  EXPECT_EQ(ui.boxes.size(), 1u);

  // With unsaved edits a failed save keeps it closed: its saves would store
  // works for IDs the stored screen does not have.
  doc->SetModifiedFlag(TRUE);
  Serve({Refused()});
  doc->OnComponentWorks();
  EXPECT_EQ(documentUi.workManager.size(), 2u);
  EXPECT_EQ(ui.boxes.size(), 2u) << "the failed save is told";
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocumentSaveTest, AStoredScreenIsReadLoggedAndSnapshotted) {
  auto stored = NewScreenDocument();
  CUIComponent* button = AddComponent(*stored, UI_BUTTON, 40, 50);
  button->Text = L"\uD655\uC778";
  Serve({HttpReply(DBReplyBytes(0, {{WideToAnsi(ScreenText(*stored))}}))});
  auto opened = NewScreenDocument();
  ASSERT_TRUE(opened->LoadXml());
  EXPECT_FALSE(opened->IsLoadRefused());
  ASSERT_EQ(opened->m_pComponentList->GetCount(), 1);
  EXPECT_EQ(opened->m_pComponentList->GetAt(0)->Text, L"\uD655\uC778");
  EXPECT_EQ(opened->m_pComponentList->GetAt(0)->x, 40);
  EXPECT_FALSE(opened->HasUITemplateChanged());
  EXPECT_TRUE(ui.boxes.empty());
  const std::vector<std::string> requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].find("pUISeq=33&pResolution=1001"), std::string::npos);
  const std::string log = Log();
  EXPECT_NE(log.find("[CVerraneDoc::LoadXml:"), std::string::npos);
  EXPECT_NE(log.find("] [INFO] XML===>\n<?xml"), std::string::npos);
}

TEST_F(DocumentSaveTest, ARefusedLoadOpensNothingAndCanNeverBeSaved) {
  Serve({Refused()});
  EXPECT_FALSE(doc->LoadXml());
  EXPECT_TRUE(doc->IsLoadRefused());
  ASSERT_EQ(ui.boxes.size(), 1u);  // the service's error
  EXPECT_NE(ui.boxes[0].text.find(L"122"), std::wstring::npos);
  EXPECT_EQ(Requests().size(), 1u);

  // Closing asks nothing; saving sends nothing.
  Serve({});
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_FALSE(doc->SaveNotMessageBoxModified());
  EXPECT_EQ(ui.boxes.back().text, kFailed);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(DocumentSaveTest, ACutFetchBeforeTheUploadOfAStoredScreenStopsTheSave) {
  // The stored copy holds the user's own script.
  auto stored = NewScreenDocument();
  AddComponent(*stored, UI_BUTTON);
  std::wstring text = ScreenText(*stored);
  ASSERT_TRUE(RecordWorks(*g_pDBManager).BuildScriptSection(text, kApp, kVersion, kScreen, L"var mine = 1;"));
  Serve({HttpReply(DBReplyBytes(0, {{WideToAnsi(text)}})), CutAfterTheCode(), Stored()});

  doc = NewScreenDocument();
  ASSERT_TRUE(doc->LoadXml());
  AddComponent(*doc, UI_LABEL);
  doc->SetModifiedFlag(TRUE);
  EXPECT_FALSE(doc->SaveNotMessageBoxModified());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, kFailed);
  EXPECT_TRUE(doc->IsModified());
  // Nothing was uploaded over the stored copy and its script.
  const std::vector<std::string> requests = Requests();
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_FALSE(HasUpload(requests));
}

TEST_F(DocumentSaveTest, ANeverSavedScreenSavesOnceAndIsThenAStoredOne) {
  doc = NewScreenDocument();
  Serve({NeverSaved()});
  ASSERT_TRUE(doc->LoadXml());
  AddComponent(*doc, UI_BUTTON);
  doc->SetModifiedFlag(TRUE);

  // Nothing stored yet: "never saved" before the upload is the truth.
  Serve({NeverSaved(), Stored()});
  EXPECT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(HasUpload(Requests()));

  // Once saved, the same answer can only be a cut one.
  doc->SetModifiedFlag(TRUE);
  Serve({CutAfterTheCode(), Stored()});
  EXPECT_FALSE(doc->SaveNotMessageBoxModified());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, kFailed);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(HasUpload(Requests()));
}

TEST_F(DocumentSaveTest, AnUploadAnsweredWithoutAResultCodeIsNoSave) {
  for (const std::string& answer : {HttpReply("\r\nOK\x02\x03"), std::string("\r\nOK\x02\x03")}) {
    SCOPED_TRACE(answer);
    ui.boxes.clear();
    Serve({NeverSaved(), answer});
    EXPECT_FALSE(doc->SaveNotMessageBoxModified());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, kFailed);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(HasUpload(Requests()));
  }
}

}  // namespace
