/*
 * Keeps one process-wide callback that names the active canvas. Every lookup calls it again, so
 * the answer always follows the installed source.
 */
#include "document/ActiveCanvas.h"

#include <utility>

namespace {
std::function<ActiveCanvas*()>& Source() {
  static std::function<ActiveCanvas*()> source;
  return source;
}
}  // namespace

ActiveCanvas* GetActiveCanvas() { return Source() ? Source()() : nullptr; }

void InvalidateActiveView() {
  if (ActiveCanvas* canvas = GetActiveCanvas()) canvas->Invalidate();
}

void SetActiveCanvasSource(std::function<ActiveCanvas*()> source) { Source() = std::move(source); }
