/*
 * Turns the service's version list into an update plan and the updater's command line.
 * PlanProgramUpdate checks each listed name with IsPlainFileName, keeps only files present in the
 * program folder, and compares their versions with CompareVersionText. UpdaterArguments and
 * FindUpdater then turn that plan into a start of the updater.
 */
#include "shell/core/ProgramUpdate.h"

#include <unistd.h>

#include <cwctype>

#include "platform/codepage.h"

int CompareVersionText(const std::wstring& local, const std::wstring& listed) {
  const size_t n = std::min(local.size(), listed.size());
  for (size_t i = 0; i < n; ++i) {
    const wint_t a = std::towlower(static_cast<wint_t>(local[i]));
    const wint_t b = std::towlower(static_cast<wint_t>(listed[i]));
    // A case-blind comparison, character by character: "1.10" against "1.9" differs at index 2 and
    // '1' < '9', so it gives -1.
    if (a != b) return a < b ? -1 : 1;
  }
  if (local.size() == listed.size()) return 0;
  // A prefix sorts lower: "1.2" against "1.2.1" gives -1, and an empty local version is lower than
  // any non-empty listed one.
  return local.size() < listed.size() ? -1 : 1;
}

bool IsPlainFileName(const std::string& name) {
  // std::string can hold an embedded NUL, so it is refused along with "/", "." and "..": "../x"
  // and "a/b" are both refused.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

UpdatePlan PlanProgramUpdate(const std::vector<DBVersionFileInfo>& listed, const std::string& programFolder,
                             std::wstring (*versionOf)(const std::wstring& path)) {
  using pellora::codepage::Cp949ToWide;
  UpdatePlan plan;
  for (const DBVersionFileInfo& file : listed) {
    if (!IsPlainFileName(file.fileName)) {
      plan.refused.push_back(file.fileName);
      continue;
    }
    // The names are CP949 as the service sends them; the file system's are UTF-8.
    const std::wstring path = pellora::codepage::Utf8ToWide(programFolder) + L"/" + Cp949ToWide(file.fileName);
    // A listed file that is not installed is skipped, so the plan only replaces files that exist.
    if (access(pellora::codepage::WideToUtf8(path).c_str(), F_OK) != 0) continue;
    // Without a reader every version is "", so each existing file with a non-empty listed version
    // is planned.
    const std::wstring local = versionOf ? versionOf(path) : std::wstring();
    if (CompareVersionText(local, Cp949ToWide(file.version)) < 0) {
      // The names gather with a trailing comma: two files give "a.dll,b.dll,".
      plan.files += file.fileName + ",";
      if (plan.baseUrl.empty()) plan.baseUrl = file.baseUrl;
    }
  }
  return plan;
}

std::vector<std::string> UpdaterArguments(const std::string& ip, int port, const UpdatePlan& plan,
                                          const std::string& rerunExe) {
  // Each flag is joined to its value with no space, as in "-PORT80".
  return {"-IP" + ip,
          "-PORT" + std::to_string(port),
          "-FILE" + plan.files,
          "-BASE_URL" + plan.baseUrl,
          "-RERUN_EXE" + rerunExe,
          "-PROCESS:Pellora"};
}

std::string FindUpdater(const std::string& programFolder) {
  if (!programFolder.empty()) {
    const std::string own = programFolder + "/OlvUpdater";
    // The updater must be executable; otherwise the bare name is returned.
    if (access(own.c_str(), X_OK) == 0) return own;
  }
  return "OlvUpdater";
}
