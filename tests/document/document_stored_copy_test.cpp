// Saving a screen the service holds a copy of, against a scripted service:
// a fetch before the upload that reads "never saved" was cut short and
// stops the save, and an upload answered with no result code is no save.
#include <gtest/gtest.h>

#include "components/UIComponentList.h"
#include "components/text/TextFunctions.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/RecordingUi.h"

namespace {

using namespace doctest;

const std::wstring kFailed = L"Failed to store data. After a short time, please try again.";

std::string NeverSaved() { return HttpReply(DBReplyBytes(0)); }
std::string Saved() { return HttpReply(DBReplyBytes(0)); }

// A complete-looking "never saved" answer whose head names no length: the
// connection closed where a stored screen's rows should have followed.
std::string CutAfterTheCode() { return "HTTP/1.1 200 OK\r\n\r\n" + DBReplyBytes(0); }

class DocumentStoredCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(g_pDBManager, nullptr);
    g_pDBManager->m_works.clear();
  }
  void TearDown() override { g_pDBManager->m_works.clear(); }
  void Serve(std::vector<std::string> answers) {
    service = std::make_unique<ScriptedService>(std::move(answers));
    SignInForTest(*g_pDBManager, service->port());
  }
  std::vector<std::string> Requests() {
    service->Stop();
    return service->requests();
  }
  static bool HasUpload(const std::vector<std::string>& requests) {
    for (const std::string& r : requests)
      if (r.find("POST /API/API_UI_SAVE.asp") != std::string::npos) return true;
    return false;
  }

  RecordingUi ui;
  RecordingDocumentUi documentUi;
  std::unique_ptr<ScriptedService> service;
};

TEST_F(DocumentStoredCopyTest, ACutFetchBeforeTheUploadOfAStoredScreenStopsTheSave) {
  // The stored copy holds the user's own script.
  auto stored = NewScreenDocument();
  AddComponent(*stored, UI_BUTTON);
  std::wstring text = ScreenText(*stored);
  ASSERT_TRUE(g_pDBManager->BuildScriptSection(text, kApp, kVersion, kScreen, L"var mine = 1;"));
  Serve({HttpReply(DBReplyBytes(0, {{WideToAnsi(text)}})), CutAfterTheCode(), Saved()});

  auto doc = NewScreenDocument();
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

TEST_F(DocumentStoredCopyTest, ANeverSavedScreenSavesOnceAndIsThenAStoredOne) {
  auto doc = NewScreenDocument();
  Serve({NeverSaved()});
  ASSERT_TRUE(doc->LoadXml());
  AddComponent(*doc, UI_BUTTON);
  doc->SetModifiedFlag(TRUE);

  // Nothing stored yet: "never saved" before the upload is the truth.
  Serve({NeverSaved(), NeverSaved(), Saved()});
  EXPECT_TRUE(doc->SaveNotMessageBoxModified());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(HasUpload(Requests()));

  // Once saved, the same answer can only be a cut one.
  doc->SetModifiedFlag(TRUE);
  Serve({CutAfterTheCode(), NeverSaved(), Saved()});
  EXPECT_FALSE(doc->SaveNotMessageBoxModified());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, kFailed);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(HasUpload(Requests()));
}

TEST_F(DocumentStoredCopyTest, AnUploadAnsweredWithoutAResultCodeIsNoSave) {
  auto doc = NewScreenDocument();
  AddComponent(*doc, UI_BUTTON);
  doc->SetModifiedFlag(TRUE);
  for (const std::string& answer : {HttpReply("\r\nOK\x02\x03"), std::string("\r\nOK\x02\x03")}) {
    SCOPED_TRACE(answer);
    ui.boxes.clear();
    Serve({NeverSaved(), NeverSaved(), answer});
    EXPECT_FALSE(doc->SaveNotMessageBoxModified());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, kFailed);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(HasUpload(Requests()));
  }
}

}  // namespace
