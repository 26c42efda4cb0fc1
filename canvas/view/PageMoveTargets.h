// The screens a button's page move may go to from one open screen: the
// live screens of that screen's own app and version, never a folder and
// never the screen itself. UI numbers restart in each version, so the same
// number in another app or version is another page.
#pragma once

#include "server/DBRecords.h"

bool IsPageMoveTarget(const DBUIInfo& ui, int projectSeq, int versionSeq, int uiSeq);
