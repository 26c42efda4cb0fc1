#include "shell/gui/PelloraApp.h"

wxIMPLEMENT_APP(PelloraApp);
