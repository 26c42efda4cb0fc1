// A work's texts before it goes to the service: the name, description and
// every typed value the editor put into the record.
#pragma once

#include "works/WorkRecord.h"

// True when the screen's XML and script and the service can carry every
// text of the work (a name is read back up to its next quote); else the
// user is told the first character that cannot go, and where, and false.
bool AcceptWorkTexts(const WorkRecord& work);
