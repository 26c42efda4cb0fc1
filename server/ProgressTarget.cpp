#include "server/ProgressTarget.h"

#include <atomic>

namespace {
// Set on the user-interface thread, read by the job's worker.
std::atomic<DBProgressTarget*> g_progressTarget{nullptr};
}  // namespace

void SetProgressTarget(DBProgressTarget* target) { g_progressTarget.store(target); }
DBProgressTarget* GetProgressTarget() { return g_progressTarget.load(); }

void SendProgressMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
  if (DBProgressTarget* target = g_progressTarget.load()) target->OnProgressMessage(message, wParam, lParam);
}
