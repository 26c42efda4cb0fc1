#include "shell/core/ProgramLog.h"

#include "platform/olvlog.h"
#include "platform/programfolder.h"

void StartProgramLog(const std::string& logFolder) {
  pellora::EnsureFolder(logFolder);
  if (g_hLog) CloseLog(g_hLog);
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
