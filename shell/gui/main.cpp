#include "shell/gui/PelloraApp.h"

wxIMPLEMENT_APP_NO_MAIN(PelloraApp);

int main(int argc, char** argv) {
  const int code = wxEntry(argc, argv);
  // Raising the running designer or handing over to the updater is a normal end.
  return theApp.EndedOnPurpose() ? 0 : code;
}
