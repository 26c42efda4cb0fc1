// The update check's decisions, apart from running it: which installed files
// are older than the service's list, and how the updater is started.
#pragma once

#include <string>
#include <vector>

#include "server/DBRecords.h"

// Versions compared as texts, character by character without regard to
// letter case (not as numbers): negative when local sorts lower.
int CompareVersionText(const std::wstring& local, const std::wstring& listed);

struct UpdatePlan {
  std::string files;    // every name followed by ","
  std::string baseUrl;  // that of the first file that needs an update
  std::vector<std::string> refused;  // listed names that are no plain file name
  bool NeedsUpdate() const { return !files.empty(); }
};

// Files of the list that exist in programFolder and carry a lower (or no)
// version. versionOf reads a file's version ("" without one).
UpdatePlan PlanProgramUpdate(const std::vector<DBVersionFileInfo>& listed, const std::string& programFolder,
                             std::wstring (*versionOf)(const std::wstring& path));

// A listed name the check may join to the program folder: one plain path
// component.
bool IsPlainFileName(const std::string& name);

// The updater's argument vector (no shell ever sees it).
std::vector<std::string> UpdaterArguments(const std::string& ip, int port, const UpdatePlan& plan,
                                          const std::string& rerunExe);
// programFolder/OlvUpdater when it is there, else "OlvUpdater" from PATH.
std::string FindUpdater(const std::string& programFolder);
