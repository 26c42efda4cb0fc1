// What template saving and applying ask of the service and of the windows
// around the document, in one replaceable place: every job goes through
// RunJob (by default a CDBManagerProgress), the few direct calls and the
// rollback's pause through their own members. Tests put a scripted one in.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"

class CVerraneDoc;

struct TemplateJob {
  TemplateJob() = default;
  explicit TemplateJob(int requestCode) : code(requestCode) {}
  int code = 0;
  std::vector<std::string> params;  // the slots, in order, as the job gets them
  TemplateJob& Int(int value) {
    params.push_back(std::to_string(value));
    return *this;
  }
  TemplateJob& Text(std::string value) {
    params.push_back(std::move(value));
    return *this;
  }
};

struct TemplateJobResult {
  int result = 0;          // 1 success, 0 failure
  std::wstring text;       // the job's result text (a screen)
  std::wstring text2;      // its second text (a template package)
  int resultSeq = -1;      // the new template's seq (job 1039)
};

class TemplateService {
 public:
  virtual ~TemplateService() = default;

  virtual TemplateJobResult RunJob(const TemplateJob& job);

  // Direct calls of the server record.
  virtual bool DownloadToTempFolder(const std::string& name, const std::string& url);
  virtual bool DownloadTemplateResourceVideo(int templateSeq, int resourceSeq, const std::wstring& path);
  virtual bool DownloadResourceVideo(int projectSeq, int resourceSeq, const std::wstring& path);
  // The app's image file in the download cache, fetched when missing; its
  // path, empty when there is none.
  virtual std::string CachedImageFile(int projectSeq, int resourceSeq);
  virtual bool GetTemplateUseTableList(int projectSeq);
  virtual void RefreshTableLists(int projectSeq);  // the app's tables and every table's columns
  virtual bool GetBoardColumns(int boardSeq, CStringArray* names, CStringArray* types);

  // The rollback's pause.
  virtual void Sleep(int milliseconds);

  // Windows around the document (the installed TemplateWindows).
  virtual void SaveActiveScreen(CVerraneDoc& document);
  virtual void AddCreatedScreenItem(int versionSeq);
  // The resource pane shows the document's app (projectSeq) with its lists
  // read again.
  virtual void RefreshSelectedAppResources(int projectSeq);
  virtual void RefreshResourceTree(int projectSeq);
  // From the project tree (the version's UI); closes its document unsaved.
  virtual void RemoveScreen(int versionSeq, int uiSeq);
};

// What the shell does for templates; the default does nothing, except that
// the active screen is saved as the document saves itself.
class TemplateWindows {
 public:
  virtual ~TemplateWindows() = default;
  virtual void SaveActiveScreen(CVerraneDoc& document);
  virtual void AddCreatedScreenItem(int versionSeq) {}
  virtual void RefreshSelectedAppResources(int projectSeq) {}
  virtual void RefreshResourceTree(int projectSeq) {}
  virtual void RemoveScreen(int versionSeq, int uiSeq) {}
};
TemplateWindows& GetTemplateWindows();
void SetTemplateWindows(TemplateWindows* windows);  // not owned; null: the default

// The service the documents use (the default unless set); not owned.
TemplateService& GetTemplateService();
void SetTemplateService(TemplateService* service);
