// The fetch of a screen's stored document, and the order in which every
// editor of works saves a screen: fetch the stored document and merge its
// works, fetch its user script; let the caller change the works table;
// then rebuild both sections in the fetched text, stamp it and upload it.
#pragma once

#include <ctime>
#include <functional>
#include <string>

class CDBManager;

// The stored document of the screen through job 1019 (empty when none).
// loaded, when given, tells whether the service answered (a screen never
// saved is loaded and empty).
std::wstring LoadScreenXml(int projectSeq, int versionSeq, int uiSeq, int resolution, bool* loaded = nullptr);

// The local time that version stamps are made of; null restores the clock.
void SetVersionClock(std::function<std::tm()> clock);

struct ScreenWorksSave {
  int projectSeq = 0;
  int versionSeq = 0;
  int uiSeq = 0;
  int resolution = 0;
  std::wstring xml;         // the fetched document, its WORK elements read
  std::wstring userScript;  // the user script of the stored copy
};

// The first half: fetch, merge and user script. False when a load failed:
// the user has been told and nothing may be saved.
bool BeginScreenWorksSave(CDBManager& db, ScreenWorksSave& save);
// The second half, after the table was changed: both sections, stamp and
// upload, all in save.xml (which a failed save leaves unfit for another
// try: that begins anew with the first half). False when the fetched text
// had no place for the sections (the user is told, nothing is uploaded) or
// the service refused the upload (the user is told too).
bool FinishScreenWorksSave(CDBManager& db, ScreenWorksSave& save);
