/*
 * Answers each job from a small in-memory model of one app instead of a server. RunJob records the
 * job, then either returns an unfilled result (a scripted failure) or fills the shared CDBManager
 * lists that the code under test reads next: images, media, screens, variables and created tables.
 * The download methods record what was asked and write a small file, so later steps find something
 * on disk. The counters nextImage, nextScreen and nextBoard hand out new numbers, and each seq is
 * derived from its number. Codes, Count and Slots read the recorded jobs back in the order they
 * ran.
 */
#include "tests/document/template_support.h"

#include <fstream>

#include "platform/text/TextFunctions.h"
#include "server/DBManagerProgress.h"

namespace doctest {

namespace {

// A slot past the end reads as 0, and atoi also gives 0 for text that is not a number.
int SlotInt(const TemplateJob& job, size_t i) { return i < job.params.size() ? std::atoi(job.params[i].c_str()) : 0; }
// A slot past the end reads as an empty string.
std::string Slot(const TemplateJob& job, size_t i) { return i < job.params.size() ? job.params[i] : std::string(); }

// Writes a few bytes so the file exists; a file already at that path is overwritten.
void Touch(const std::string& path) { std::ofstream(path) << "bytes"; }

}  // namespace

TemplateJobResult ScriptedTemplateService::RunJob(const TemplateJob& job) {
  // The job is recorded before the failure check, so Count includes it. With Fail(code, 2), the
  // second job of that code sees Count 2 and fails.
  jobs.push_back(job);
  TemplateJobResult result;
  auto failure = failures.find(job.code);
  // A failure returns the result as default-constructed, without setting result to 1, and leaves
  // the model unchanged.
  if (failure != failures.end() && (failure->second == 0 || failure->second == Count(job.code))) return result;
  result.result = 1;
  switch (job.code) {
    case DBREQ_UI_LOAD: {
      // Slot 2 carries the screen's uiSeq. A screen not in storedScreens gets the open screen's
      // text, storedScreen.
      auto other = storedScreens.find(SlotInt(job, 2));
      result.text = other != storedScreens.end() ? other->second : storedScreen;
      break;
    }
    case DBREQ_TEMPLATE_RESOURCE_LIST:
      // The image list replaces the template resources and the media list appends to them, so an
      // image list followed by a media list yields both.
      db.m_templateResources = templateImages;
      break;
    case DBREQ_TEMPLATE_RESOURCE_VIDEO_LIST:
      db.m_templateResources.insert(db.m_templateResources.end(), templateMedia.begin(), templateMedia.end());
      break;
    case DBREQ_RESOURCE_IMAGE_SAVE: {
      DBResourceImageInfo image;
      // Numbers count up from nextImage and seq is the number plus 900: with the default 40, the
      // first saved picture is number 40 with seq 940.
      image.resourceNumber = nextImage++;
      image.resourceSeq = 900 + image.resourceNumber;
      image.name = Slot(job, 4);
      image.url = "/img/" + Slot(job, 3);
      db.m_images.push_back(image);
      break;
    }
    case DBREQ_RESOURCE_VIDEO_SAVE: {
      DBResourceVideoInfo media;
      // Media share the image counter, so pictures and media never get the same number.
      media.resourceNumber = nextImage++;
      media.resourceSeq = 900 + media.resourceNumber;
      media.name = Slot(job, 4);
      db.m_videos.push_back(media);
      break;
    }
    case DBREQ_UI_CREATE: {
      DBUIInfo ui;
      ui.projectSeq = SlotInt(job, 5);
      ui.versionSeq = SlotInt(job, 6);
      // Screens count up from nextScreen and their seq is the number plus 300: the default 60
      // gives seq 360, and the next screen gets 61 and 361.
      ui.uiNumber = nextScreen++;
      ui.uiSeq = 300 + ui.uiNumber;
      ui.name = Slot(job, 0);
      ui.description = Slot(job, 1);
      ui.kind = Slot(job, 2);
      db.m_uis.push_back(ui);
      break;
    }
    case DBREQ_GLOBAL_VARIABLES_SAVE:
      // Slot 1 holds the packed list; only the most recent save is kept.
      savedVariables = Slot(job, 1);
      break;
    case DBREQ_GLOBAL_VARIABLES_LOAD:
      // If nothing has been saved, the load leaves the app's variables as they are.
      if (!savedVariables.empty()) {
        db.m_globalVariables.clear();
        CStringArray fields;
        SplitBySeparator(AnsiToWide(savedVariables), L",", &fields);
        // Fields are taken in groups of three and a trailing partial group is dropped: "a,b,c,d"
        // gives one variable.
        for (size_t i = 0; i + 2 < fields.size(); i += 3)
          db.m_globalVariables.push_back({WideToAnsi(fields[i]), WideToAnsi(fields[i + 1]), WideToAnsi(fields[i + 2])});
      }
      break;
    case DBREQ_TEMPLATE_CREATE_DB:
      // Only the name is recorded; the table reaches db.m_tables when RefreshTableLists runs.
      createdTables.push_back(Slot(job, 1));
      break;
    default:
      break;
  }
  return result;
}

bool ScriptedTemplateService::DownloadToTempFolder(const std::string& name, const std::string& url) {
  downloads.push_back(name);
  // The extension comes from the url's last dot: name "logo" with url "/t/logo.png" writes
  // temp/logo.png. A url without a dot gives a file with no extension.
  const size_t dot = url.rfind('.');
  Touch(temp + "/" + name + (dot == std::string::npos ? "" : url.substr(dot)));
  return true;
}

bool ScriptedTemplateService::DownloadTemplateResourceVideo(int, int resourceSeq, const std::wstring& path) {
  downloads.push_back(std::to_string(resourceSeq));
  Touch(WideToAnsi(path));
  return true;
}

bool ScriptedTemplateService::DownloadResourceVideo(int, int resourceSeq, const std::wstring& path) {
  downloads.push_back(std::to_string(resourceSeq));
  Touch(WideToAnsi(path));
  return true;
}

std::string ScriptedTemplateService::CachedImageFile(int projectSeq, int resourceSeq) {
  // A path built from the two numbers, with no file behind it: project 11 and resource 101 give
  // "/cache/11/101".
  return "/cache/" + std::to_string(projectSeq) + "/" + std::to_string(resourceSeq);
}

bool ScriptedTemplateService::GetTemplateUseTableList(int) {
  // Copies the scripted table names and always succeeds.
  db.m_templateUseTables = useTables;
  return true;
}

void ScriptedTemplateService::RefreshTableLists(int app) {
  // Each created name gets one table in the app, numbered from nextBoard. A name already listed
  // for that app is skipped, so a repeated refresh adds nothing twice.
  for (const std::string& name : createdTables) {
    bool listed = false;
    for (const DBTableInfo& table : db.m_tables) listed = listed || (table.projectSeq == app && table.name == name);
    if (listed) continue;
    DBTableInfo table;
    table.projectSeq = app;
    table.boardSeq = nextBoard++;
    table.name = name;
    db.m_tables.push_back(table);
  }
}

bool ScriptedTemplateService::GetBoardColumns(int boardSeq, CStringArray* names, CStringArray* types) {
  auto found = boardColumns.find(boardSeq);
  // An unknown board fails and leaves names and types untouched.
  if (found == boardColumns.end()) return false;
  *names = found->second.first;
  *types = found->second.second;
  return true;
}

std::vector<int> ScriptedTemplateService::Codes() const {
  std::vector<int> codes;
  for (const TemplateJob& job : jobs) codes.push_back(job.code);
  return codes;
}

int ScriptedTemplateService::Count(int code) const {
  int n = 0;
  // The comparison adds 0 or 1.
  for (const TemplateJob& job : jobs) n += job.code == code;
  return n;
}

std::vector<std::string> ScriptedTemplateService::Slots(int code, int nth) const {
  for (const TemplateJob& job : jobs)
    if (job.code == code && --nth == 0) return job.params;
  return {};
}

}  // namespace doctest
