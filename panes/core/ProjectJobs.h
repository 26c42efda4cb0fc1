// The jobs of the project pane live with the server record now; this name
// stays for the code that still includes it.
#pragma once

#include "server/ProjectJobs.h"
