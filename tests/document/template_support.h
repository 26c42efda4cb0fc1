// A scripted service for the template tests: it records every job (code
// and slots), answers them from a small model of one app on the service,
// and fails the jobs it is told to.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/TemplateService.h"
#include "server/DBManager.h"

namespace doctest {

class ScriptedTemplateService : public TemplateService {
 public:
  explicit ScriptedTemplateService(CDBManager& db, std::string tempFolder)
      : db(db), temp(std::move(tempFolder)) {
    SetTemplateService(this);
  }
  ~ScriptedTemplateService() override { SetTemplateService(nullptr); }

  TemplateJobResult RunJob(const TemplateJob& job) override;
  bool DownloadToTempFolder(const std::string& name, const std::string& url) override;
  bool DownloadTemplateResourceVideo(int templateSeq, int resourceSeq, const std::wstring& path) override;
  bool DownloadResourceVideo(int projectSeq, int resourceSeq, const std::wstring& path) override;
  std::string CachedImageFile(int projectSeq, int resourceSeq) override;
  bool GetTemplateUseTableList(int projectSeq) override;
  void RefreshTableLists(int projectSeq) override;
  bool GetBoardColumns(int boardSeq, CStringArray* names, CStringArray* types) override;
  void Sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
  void SaveActiveScreen(CVerraneDoc& document) override { ++screenSaves; }
  void AddCreatedScreenItem(int versionSeq) override { treeAdds.push_back(versionSeq); }
  void RefreshSelectedAppResources(int projectSeq) override {
    ++resourceRefreshes;
    refreshedApps.push_back(projectSeq);
  }
  void RefreshResourceTree(int projectSeq) override {
    ++resourceTreeRefreshes;
    refreshedApps.push_back(projectSeq);
  }
  void RemoveScreen(int versionSeq, int uiSeq) override { removedScreens.push_back({versionSeq, uiSeq}); }

  // Fails the n-th (from 1) job of that code; 0 fails every one.
  void Fail(int code, int nth = 0) { failures[code] = nth; }
  std::vector<int> Codes() const;
  int Count(int code) const;
  // The slots of the n-th (from 1) job of that code.
  std::vector<std::string> Slots(int code, int nth = 1) const;

  CDBManager& db;
  std::string temp;
  std::vector<TemplateJob> jobs;
  std::map<int, int> failures;
  // What the service answers.
  std::wstring storedScreen;                 // 1019 of the open screen
  std::map<int, std::wstring> storedScreens;  // 1019 of other screens, by uiSeq
  std::vector<DBTemplateResourceInfo> templateImages, templateMedia;  // 1044, 1045
  CStringArray useTables;                    // the app's table names
  std::map<int, std::pair<CStringArray, CStringArray>> boardColumns;
  int nextImage = 40, nextScreen = 60, nextBoard = 70;
  std::string savedVariables;  // the last packed list 1025 stored
  // What was done.
  std::vector<int> sleeps;
  std::vector<std::string> downloads;
  std::vector<std::string> createdTables;
  int screenSaves = 0, resourceRefreshes = 0, resourceTreeRefreshes = 0;
  std::vector<int> treeAdds;
  std::vector<int> refreshedApps;  // the app of each resource refresh
  std::vector<std::pair<int, int>> removedScreens;  // version seq, UI seq
  int projectSeq = 0;
};

}  // namespace doctest
