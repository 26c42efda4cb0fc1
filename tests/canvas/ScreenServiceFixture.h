// The screen "Main" of an app of its own on the stand-in service, open in
// the canvas with its rows, and what the tests of its renames and saves
// share: works as the editors store them, a save read back, a second copy
// of the screen at 1002.
#pragma once

#include <string>
#include <vector>

#include "server/DBManager.h"
#include "tests/canvas/PropertyChangesFixture.h"
#include "tests/support/StandInService.h"
#include "tests/support/TempFolder.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "works/WorkRecord.h"

namespace propertytest {

class ScreenPropertyServiceTest : public PropertyChangesFixture {
 protected:
  void SetUp() override {
    PropertyChangesFixture::SetUp();
    const int port = standin::ApiPort();
    ASSERT_GT(port, 0) << "the stand-in service is not running";
    db = g_pDBManager;
    standin::UseStandIn(*db, port, data.path());
    ASSERT_TRUE(standin::SignUpAndIn(*db, "p")) << db->m_nLastError;
    ASSERT_EQ(db->GetResolutionList(), 1) << db->m_nLastError;
    ASSERT_EQ(db->SetProjectCreate("Shop", "d", 1001), 1) << db->m_nLastError;
    app = db->m_projects.back().projectSeq;
    ASSERT_EQ(db->SetProjectVersionCreate("Y", "N", app, "0.1", "0.1 Version", 0), 1) << db->m_nLastError;
    version = db->m_versions.back().versionSeq;
    ASSERT_EQ(db->SetUICreate("V", "Second", "", 0, 0, app, version), 1) << db->m_nLastError;
    ASSERT_EQ(db->SetUICreate("V", "Main", "", 0, 0, app, version), 1) << db->m_nLastError;
    ASSERT_EQ(db->GetUIRead(app, version), 1) << db->m_nLastError;
    for (size_t i = 0; i < db->m_uis.size(); ++i)
      if (db->m_uis[i].name == "Main") doc->m_nUIIndex = static_cast<int>(i);
    doc->m_nProjectSeq = app;
    doc->m_nVersionSeq = version;
    doc->m_nUISeq = db->m_uis[static_cast<size_t>(doc->m_nUIIndex)].uiSeq;
    doc->m_crBackground = 0xFFFFFF;
    doc->m_strScreenName = L"Main";
    ShowScreenRows();
  }
  void TearDown() override {
    db->Close();
    PropertyChangesFixture::TearDown();
  }
  DBUIInfo& Entry() { return db->m_uis[static_cast<size_t>(doc->m_nUIIndex)]; }
  // The screen's name as the service lists it now.
  std::string ServiceName() {
    EXPECT_EQ(db->GetUITempRead(app, version), 1) << db->m_nLastError;
    for (const DBUIInfo& ui : db->m_tempUis)
      if (ui.uiSeq == doc->m_nUISeq) return ui.name;
    return "?";
  }

  // A work of the screen, as the works editors store it.
  WorkRecord ScreenWork(int seq, const std::wstring& name, int uiType, const std::wstring& id) {
    WorkRecord w;
    w.projectSeq = app, w.versionSeq = version, w.uiSeq = doc->m_nUISeq;
    w.seq = seq, w.name = name, w.uiType = uiType, w.componentId = id;
    return w;
  }
  static void AddAction(WorkRecord& w, int type, const std::wstring& value1, int type2, const std::wstring& value2) {
    WorkAction& a = w.trueActions[static_cast<size_t>(w.trueCount++)];
    a.bUseAction = 1, a.uiActionType = type, a.useParameter = 1;
    a.params[0].value = value1;
    a.params[1].type = type2, a.params[1].value = value2;
  }
  // The sections as the service holds them after a save of the document,
  // and its works read back.
  struct Saved {
    std::wstring script, works;
    std::vector<WorkRecord> read;
    // The work read back under that name; null when none.
    const WorkRecord* Named(const std::wstring& name) const {
      for (const WorkRecord& w : read)
        if (w.name == name) return &w;
      return nullptr;
    }
  };
  Saved Save(CVerraneDoc* which = nullptr) {
    CVerraneDoc* saved = which ? which : doc;
    EXPECT_TRUE(saved->SaveNotMessageBoxModified());
    std::wstring stored = LoadScreenXml(app, version, saved->m_nUISeq, saved->m_nResolution);
    const size_t from = stored.find(L"<WORKMANAGER>"), to = stored.find(L"</WORKMANAGER>");
    EXPECT_TRUE(from != std::wstring::npos && to != std::wstring::npos);
    if (from == std::wstring::npos || to == std::wstring::npos) return {};
    Saved result{RecordWorks::ExtractSystemScript(stored), stored.substr(from, to - from), {}};
    CDBManager reader;
    RecordWorks::ParseWorks(stored, &reader, app, version, saved->m_nUISeq);
    result.read = WorksOf(reader);
    return result;
  }

  // The screen open at 1002 too, with a Button1 of its own, saved there.
  CVerraneDoc* OpenCopyAt1002() {
    CVerraneDoc* other = canvastest::OpenScreenDocument(*docs);
    if (!other) return nullptr;
    other->SetScreenInfo(0, version, app, doc->m_nUISeq, doc->m_nUIIndex, L"0.1", L"Main");
    other->m_nResolution = 1002;
    CUIComponent* kept = CreateComponent(UI_BUTTON, 10, 20, 480, 762);
    kept->ID = L"Button1";
    other->m_pComponentList->Add(kept, TRUE);
    Save(other);
    return other;
  }
  // The canvas edits the other document from here on.
  void EditIn(CVerraneDoc* which) {
    doc = which;
    view = canvastest::ViewOf(doc);
    canvastest::ShowInWindow(view, &window);
  }

  TempFolder data;
  CDBManager* db = nullptr;
  int app = 0, version = 0;
};

inline bool Holds(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// The text without every occurrence of part.
inline std::wstring Without(std::wstring text, const std::wstring& part) {
  for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

// How often part stands in text.
inline size_t Count(const std::wstring& text, const std::wstring& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

}  // namespace propertytest
