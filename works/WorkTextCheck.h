// A work's texts before it goes to the service: the name, description and
// every typed value the editor put into the record.
#pragma once

#include "works/WorkRecord.h"

// True when the service can keep every text of the work; else the user is
// told the first character it cannot keep, and false.
bool AcceptWorkTexts(const WorkRecord& work);
