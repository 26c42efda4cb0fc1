#include "shell/core/ProgramLog.h"

#include <cstdio>

#include "platform/olvlog.h"
#include "platform/programfolder.h"

void StartProgramLog(const std::string& logFolder) {
  if (g_hLog) CloseLog(g_hLog);
  g_hLog = nullptr;
  // A log folder that is a link or another user's gets no log of ours.
  std::string why;
  if (!pellora::EnsureFolder(logFolder, 0755, &why)) {
    std::fprintf(stderr, "Pellora: no log: %s\n", why.c_str());
    return;
  }
  g_hLog = InitLog(logFolder + "/" + pellora::LogFileNameForToday());
  SetLog(g_hLog, 0, "\n");
  SetLog(g_hLog, 0, "------------------------- Log Start -------------------------\n");
}

void EndProgramLog() {
  if (!g_hLog) return;
  SetLog(g_hLog, 0, "------------------------- Log   End -------------------------\n");
  CloseLog(g_hLog);
  g_hLog = nullptr;
}
