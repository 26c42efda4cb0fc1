// Ending the program from outside (a desktop session closing, a test): the
// program closes as if the user had, even while a modal window waits.
#pragma once

// Answers every modal window that is open (none of the server's job
// windows: their job ends by itself), closes the main window once start-up
// is over, and from then on makes new modal windows answer at once.
void RequestTermination();
bool IsTerminationRequested();
// Start-up has made its windows: a request closes the main window now (one
// that came during start-up does so at this call). Before, the main window
// may still be inside its own creation, which closing would pull away.
void EndOfStartup();
