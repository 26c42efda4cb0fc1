// The stand-in service for the works tests: a new account signed in with
// an app, a version and a screen of its own, jobs run without a window and
// counted, and a fixed clock for version stamps.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"
#include "works/WorkRecord.h"

namespace workstest {

// Counts the modal jobs it runs, without a window.
class CountingUi : public RecordingUi {
 public:
  int RunModalJob(pellora::ui::ModalJob& job) override;
  int jobs = 0;
};

// 2026-12-16 09:05:00.
std::tm NineOhFive();

class WorksServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The generator's button work on this test's screen, with a Korean name.
  WorkRecord KoreanWork(int seq);
  // Stores the screen with KoreanWork 0 and 1 and userScript on the
  // service; the works table is left empty.
  void StoreScreenWithTwoWorks(const std::wstring& userScript);

  CDBManager* db = nullptr;
  TempFolder data;
  CountingUi counting;
  int app = 0, version = 0, ui = 0;
};

// A stored screen with nothing on it yet.
extern const std::wstring kDocument;

}  // namespace workstest
