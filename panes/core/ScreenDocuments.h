// What the project tree asks of the open screen documents: which open
// document shows a screen at a resolution, and how a freshly opened one is
// told its screen and loaded.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "appbase/DocTemplate.h"

// What a newly opened screen document is given.
struct ScreenOpenInfo {
  int appIndex = 0;
  int versionSeq = 0;
  int projectSeq = 0;
  int uiSeq = 0;
  int uiIndex = 0;
  std::wstring version;
  std::wstring screenName;
  int basicResolution = 0;
};

class ScreenDocuments {
 public:
  // Gives the document its screen and loads it; false when the load
  // failed (the caller then closes the document unasked).
  using Loader = std::function<bool(CDocument& document, const ScreenOpenInfo& info)>;

  // The first document of the first template showing uiSeq at resolution.
  CDocument* FindDocumentForSelectedScreen(int uiSeq, int resolution);
  // The first document of the first template showing uiSeq.
  CDocument* FindDocumentOfScreen(int uiSeq);
  // Records the screen the document shows, then runs the loader.
  bool Load(CDocument& document, const ScreenOpenInfo& info, int resolution);

  Loader loader;

 private:
  struct Key {
    int uiSeq;
    int resolution;
  };
  // Forgets documents their template has closed.
  void Prune();
  std::map<const CDocument*, Key> m_keys;
};
