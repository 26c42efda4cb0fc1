// The designer's log from start to end: started after the main window is
// made, ended where the main window goes.
#pragma once

#include <string>

// Creates logFolder, opens "Verrane Log - <date>.log" there as g_hLog and
// writes the start banner.
void StartProgramLog(const std::string& logFolder);
// Writes the end banner, closes g_hLog and sets it to null. Nothing when the
// log is not open.
void EndProgramLog();
