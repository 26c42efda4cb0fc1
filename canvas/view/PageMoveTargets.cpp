/*
 * Matches a screen record that shares the open screen's app and version but not its seq, skipping
 * seq -1 and kind "F".
 */
#include "canvas/view/PageMoveTargets.h"

bool IsPageMoveTarget(const DBUIInfo& ui, int projectSeq, int versionSeq, int uiSeq) {
  return ui.projectSeq == projectSeq && ui.versionSeq == versionSeq && ui.uiSeq != -1 && ui.uiSeq != uiSeq &&
         ui.kind != "F";
}
