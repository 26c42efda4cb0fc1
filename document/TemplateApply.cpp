// Applying a template to the open screen: the package is split, the app is
// given the template's resources, pages, global variables and tables (under
// new names where the app has them), and the template's screen is loaded.
// A failed step is undone by RollbackTemplate.
#include "appbase/AppGlobals.h"
#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "components/UIComponentList.h"
#include "document/TemplateCommon.h"
#include "document/TemplateDescriptor.h"
#include "document/VerraneDoc.h"
#include "platform/FolderDelete.h"
#include "works/RecordWorks.h"
#include "works/ToldCharacterLosses.h"
#include "xml/ScreenXmlValues.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBCachePaths.h"
#include "server/DBManagerProgress.h"

namespace {

constexpr UINT kRollbackStartId = 8112;
constexpr UINT kDownloadedId = 8129;
constexpr UINT kReplaceQuestionId = 9130;

std::string Utf8(const std::wstring& text) { return pellora::codepage::WideToUtf8(text); }

// The local name a download of name (CP949) from url is stored under.
std::wstring LocalImageName(const std::string& name, const std::string& url) {
  // The name goes from the service's code page to wide text, then to UTF-8 for
  // SafeFileNameComponent. When nothing of it survives, the result is empty, and the caller counts
  // that as a failed download rather than a file named by the URL's extension alone.
  const std::string safe = SafeFileNameComponent(Utf8(AnsiToWide(name)));
  return safe.empty() ? std::wstring() : pellora::codepage::Utf8ToWide(safe + SafeExtensionOfUrl(url));
}

// A name that is one plain file-name component already.
bool IsPlainComponent(const std::wstring& name) {
  const std::string utf8 = Utf8(name);
  // True only when SafeFileNameComponent would leave the name unchanged. A name it would alter is
  // refused outright instead of being stored under a changed name that szFileName could no longer
  // match.
  return !utf8.empty() && SafeFileNameComponent(utf8) == utf8;
}

bool HasAny(const std::wstring& text, const wchar_t* characters) {
  return text.find_first_of(characters) != std::wstring::npos;
}

// Counter names: base, base1, base2 ... the first that taken() refuses not.
template <typename Taken>
std::wstring FirstFreeName(const std::wstring& base, Taken taken) {
  std::wstring candidate = base;
  // The suffix is always appended to base, not to the last candidate: with "Page" and "Page1"
  // taken, the loop tries "Page", then "Page1", then returns "Page2".
  for (int k = 1; taken(candidate); ++k) candidate = base + std::to_wstring(k);
  return candidate;
}

}  // namespace

bool CVerraneDoc::HoldsContent() {
  // Components in the loaded list count first. Without a DB manager only they decide; otherwise
  // any stored work of this project, version and screen seq also counts.
  if (m_pComponentList && m_pComponentList->GetCount() > 0) return true;
  return g_pDBManager && RecordWorks(*g_pDBManager).GetWorkCount(m_nProjectSeq, m_nVersionSeq, m_nUISeq) > 0;
}

bool CVerraneDoc::ConfirmTemplateReplace(int templateSeq) {
  // One click in the market must not cost a whole screen.
  if (!HoldsContent()) return true;
  const std::wstring question = FormatLangString(kReplaceQuestionId, {GetScreenName(), templateSeq});
  return pellora::ui::AfxMessageBox(question, pellora::ui::MB_REPLACING_QUESTION) ==
         pellora::ui::IDYES;
}

bool CVerraneDoc::ApplyTemplate(int templateSeq, const std::wstring& packageText) {
  // Every per-apply string and list is emptied first, so names, files and seqs recorded by an
  // earlier apply on this document are never mixed into this one.
  m_strTemplatePackage.clear();
  m_strTemplateScreenXml.clear();
  m_strTemplateUserScript.clear();
  m_strTemplateDescriptor.clear();
  m_strTemplateDetailViewName.clear();
  m_strTemplateDetailViewXml.clear();
  m_arrCreatedImages.clear();
  m_arrCreatedMedia.clear();
  m_arrCreatedPages.clear();
  m_arrCreatedTables.clear();
  m_arrCreatedGlobalVariables.clear();
  m_arrTemplatePriorImageSeqs.clear();
  m_arrTemplatePriorMediaSeqs.clear();
  m_arrTemplateDownloadedFiles.clear();
  ReleaseTemplateBuffers();

  m_nTemplateSeq = templateSeq;
  CStringArray parts;
  SplitBySeparator(packageText, kTemplateSeparator, &parts);
  // Fewer than two parts means no descriptor follows the screen XML, so nothing of the app is
  // touched.
  if (parts.size() < 2) {
    // Loading the stored screen again would change nothing the user asked for.
    PLOG(1, "[%s:%d] 템플릿 정보 조회 실패\n");
    pellora::ui::AfxMessageBox(LoadLangString(kRollbackStartId), pellora::ui::MB_OK);
    return false;
  }
  // Only the screen and the descriptor are kept as the package. The detail view name and text are
  // read only when all four parts are present, as JoinTemplatePackage writes them.
  m_strTemplatePackage = parts[0] + kTemplateSeparator + parts[1];
  if (parts.size() >= 4) {
    m_strTemplateDetailViewName = parts[2];
    m_strTemplateDetailViewXml = parts[3];
  }
  m_strTemplateScreenXml = parts[0];
  m_strTemplateDescriptor = parts[1];
  m_strTemplateUserScript = ReadTemplateUserScript(m_strTemplateDescriptor);
  // The temp folder is emptied before the downloads so it holds only this run's files, and emptied
  // again once they are uploaded.
  DeleteFolderContents(g_strTempPath);
  const std::wstring descriptor = m_strTemplateDescriptor;
  // The steps run in this order and the chain stops at the first false: resources, then pages,
  // global variables and tables. A later step never runs after an earlier one failed.
  if (!CreateTemplateResourceFile(descriptor) || !CreateTemplatePages(descriptor) ||
      !CreateGlobalVariable(descriptor) || !CreateTemplateTable(descriptor)) {
    RollbackTemplate();
    // The screen stays as it was: nothing of the template is loaded.
    m_strTemplateScreenXml.clear();
    return false;
  }
  // Runs after the pages exist, since the detail view is saved onto a page's new name. Its failure
  // is only logged and does not stop the apply.
  SaveDetailView(m_strTemplateDetailViewName, m_strTemplateDetailViewXml);
  // Numbers are rewritten before LoadXml, so the loaded screen already points at the app's new
  // resource numbers and table seqs.
  RewriteTemplateNumbers(m_strTemplateScreenXml);
  DeleteFolderContents(g_strTempPath);
  LoadXml();
  GetTemplateService().SaveActiveScreen(*this);
  pellora::ui::AfxMessageBox(LoadLangString(kDownloadedId), pellora::ui::MB_OK);
  return true;
}

bool CVerraneDoc::CreateTemplateResourceFile(const std::wstring& descriptor) {
  if (!g_pDBManager) return false;
  CDBManager& db = *g_pDBManager;
  TemplateService& service = GetTemplateService();
  m_arrTemplateResources = ReadTemplateResources(descriptor);
  if (m_arrTemplateResources.empty()) return true;
  bool images = false, media = false;
  for (const TemplateResourceItem& item : m_arrTemplateResources) {
    images = images || item.kind == 1;
    media = media || item.kind == 2;
  }
  // Emptied before the list requests, which are made only for the kinds present. An empty list
  // afterwards means the requests brought nothing, and that counts as failure.
  db.m_templateResources.clear();
  if (images && !templates::JobOk(TemplateJob{DBREQ_TEMPLATE_RESOURCE_LIST}.Int(m_nTemplateSeq))) {
    PLOG(1, "[%s:%d] 템플릿 리소스 이미지 목록 조회 실패\n");
    return false;
  }
  if (media && !templates::JobOk(TemplateJob{DBREQ_TEMPLATE_RESOURCE_VIDEO_LIST}.Int(m_nTemplateSeq))) {
    PLOG(1, "[%s:%d] 템플릿 리소스 미디어 목록 조회 실패\n");
    return false;
  }
  if (db.m_templateResources.empty()) return false;
  const std::vector<DBTemplateResourceInfo> entries = db.m_templateResources;
  for (const DBTemplateResourceInfo& entry : entries) {
    // Entries of kind 1000 are downloaded by name and URL. Those of kind 1001 are downloaded by
    // template and resource seq into the temp folder. Entries of any other kind are neither
    // downloaded nor recorded.
    if (entry.resourceKind == 1000) {
      const std::wstring local = LocalImageName(entry.name, entry.url);
      if (local.empty() || !service.DownloadToTempFolder(entry.name, entry.url)) {
        PLOG(1, "[%s:%d] 템플릿 리소스 이미지 파일 다운로드 실패\n");
        return false;
      }
      // The recorded local name is what an item's szFileName must equal for its upload to be
      // attempted.
      m_arrTemplateDownloadedFiles.push_back(local);
    } else if (entry.resourceKind == 1001) {
      const std::wstring local = AnsiToWide(entry.fileName);
      const std::string path = IsPlainComponent(local) ? PathInsideFolder(Utf8(g_strTempPath), Utf8(local)) : "";
      if (path.empty() ||
          !service.DownloadTemplateResourceVideo(m_nTemplateSeq, entry.resourceSeq,
                                                 pellora::codepage::Utf8ToWide(path))) {
        PLOG(1, "[%s:%d] 템플릿 리소스 미디어 파일 다운로드 실패\n");
        return false;
      }
      m_arrTemplateDownloadedFiles.push_back(local);
    }
  }
  // New names are checked against this app's pictures and media; what it
  // has now is not the template's to delete.
  ReloadAppResources();
  for (const DBResourceImageInfo& image : db.m_images) m_arrTemplatePriorImageSeqs.push_back(image.resourceSeq);
  for (const DBResourceVideoInfo& video : db.m_videos) m_arrTemplatePriorMediaSeqs.push_back(video.resourceSeq);
  // Items are renamed in order, so each one compares only with earlier items, whose names are
  // already final.
  for (size_t i = 0; i < m_arrTemplateResources.size(); ++i)
    MakeUniqueResourceName(m_arrTemplateResources[i].name, static_cast<int>(i), m_arrTemplateResources[i].kind);
  if (!UploadTemplateResources()) return false;
  // The app's resources are refreshed and reloaded so the new names can be found with the numbers
  // the service gave them.
  service.RefreshSelectedAppResources(m_nProjectSeq);
  ReloadAppResources();
  ResolveTemplateResourceNumbers();
  return true;
}

void CVerraneDoc::MakeUniqueResourceName(const std::wstring& name, int itemIndex, int kind) {
  // Kinds other than 1 and 2, and an index outside the list, leave the item unchanged.
  if (kind != 1 && kind != 2) return;
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= m_arrTemplateResources.size()) return;
  TemplateResourceItem& item = m_arrTemplateResources[static_cast<size_t>(itemIndex)];
  // The same file under another attribute is the same picture.
  for (int j = 0; j < itemIndex; ++j) {
    const TemplateResourceItem& earlier = m_arrTemplateResources[static_cast<size_t>(j)];
    // Example: items 0 and 1 are both kind 1 with szFileName "a.png", and item 0 was renamed
    // "bg1". Item 1 then becomes "bg1" too, so the file is uploaded once.
    if (earlier.kind == kind && earlier.fileName == item.fileName) {
      item.name = earlier.name;
      return;
    }
  }
  CDBManager* db = g_pDBManager;
  // Otherwise a name is taken when the app has a resource of that kind under it (looked up in the
  // service's code page) or an earlier item of that kind uses it. With "icon" in the app, "icon"
  // becomes "icon1".
  item.name = FirstFreeName(name, [&](const std::wstring& candidate) {
    const std::string ansi = WideToAnsi(candidate);
    if (db && (kind == 1 ? db->FindImageByName(ansi.c_str()) != nullptr : db->FindVideoByName(ansi.c_str()) != nullptr))
      return true;
    for (int j = 0; j < itemIndex; ++j) {
      const TemplateResourceItem& earlier = m_arrTemplateResources[static_cast<size_t>(j)];
      if (earlier.kind == kind && earlier.name == candidate) return true;
    }
    return false;
  });
}

int CVerraneDoc::CountTemplateResourceFiles() const {
  // Counts distinct names per kind: two images sharing a name plus one media item count as 2. The
  // sum is the total that each upload job carries.
  CStringArray images, media;
  for (const TemplateResourceItem& item : m_arrTemplateResources) {
    CStringArray* counted = item.kind == 1 ? &images : item.kind == 2 ? &media : nullptr;
    if (counted && !StringArrayContains(item.name, counted)) counted->push_back(item.name);
  }
  return static_cast<int>(images.size() + media.size());
}

bool CVerraneDoc::UploadTemplateResources() {
  m_arrCreatedImages.clear();
  m_arrCreatedMedia.clear();
  const int total = CountTemplateResourceFiles();
  // Counts only uploaded files, so when every upload succeeds the last one sends an ordinal equal
  // to total.
  int ordinal = 1;
  const std::string folder = Utf8(g_strTempPath) + "/";
  for (const TemplateResourceItem& item : m_arrTemplateResources) {
    if (item.kind != 1 && item.kind != 2) continue;
    const bool image = item.kind == 1;
    CStringArray& created = image ? m_arrCreatedImages : m_arrCreatedMedia;
    // A name already uploaded for this kind is skipped, which matches the duplicates that
    // MakeUniqueResourceName gave the same name.
    if (StringArrayContains(item.name, &created)) continue;
    // Only what this run put in the temp folder is ever read from it.
    bool ok = StringArrayContains(item.fileName, &m_arrTemplateDownloadedFiles);
    if (ok)
      ok = templates::JobOk(TemplateJob{image ? DBREQ_RESOURCE_IMAGE_SAVE : DBREQ_RESOURCE_VIDEO_SAVE}
                                .Int(m_nProjectSeq)
                                .Int(1001)
                                .Text(folder)
                                // In the service's code page, as every upload's file name: the
                                // server record opens the folder plus that name converted back.
                                .Text(WideToAnsi(item.fileName))
                                .Text(WideToAnsi(item.name))
                                .Text("")
                                .Text(std::to_string(total))
                                .Text(std::to_string(ordinal)));
    // The first refused or failed upload ends the loop. Names uploaded before it stay in the
    // created lists.
    if (!ok) {
      PLOG_PLAIN(1, image ? "템플릿 이미지 파일 업로드에 실패하였습니다." : "템플릿 미디어 파일 업로드에 실패하였습니다.");
      return false;
    }
    created.push_back(item.name);
    ++ordinal;
  }
  return true;
}

void CVerraneDoc::ResolveTemplateResourceNumbers() {
  if (!g_pDBManager) return;
  // An item whose name is not found keeps the resourceNumber read from the descriptor.
  for (TemplateResourceItem& item : m_arrTemplateResources) {
    const std::string ansi = WideToAnsi(item.name);
    if (item.kind == 1) {
      if (const DBResourceImageInfo* image = g_pDBManager->FindImageByName(ansi.c_str()))
        item.resourceNumber = image->resourceNumber;
    } else if (item.kind == 2) {
      if (const DBResourceVideoInfo* media = g_pDBManager->FindVideoByName(ansi.c_str()))
        item.resourceNumber = media->resourceNumber;
    }
  }
}

std::wstring CVerraneDoc::MakeUniquePageName(const std::wstring& base) {
  // A name is taken when the app's version already has a screen of that name or an earlier
  // template page uses it. With "Main" in the app, two pages named "Main" become "Main1" and
  // "Main2".
  return FirstFreeName(base, [&](const std::wstring& candidate) {
    if (g_pDBManager && g_pDBManager->FindUIByName(m_nProjectSeq, m_nVersionSeq, candidate)) return true;
    for (const TemplatePageItem& page : m_arrTemplatePages)
      if (page.newName == candidate) return true;
    return false;
  });
}

std::wstring CVerraneDoc::MakeUniqueGlobalVariableName(const std::wstring& base) {
  return FirstFreeName(base, [&](const std::wstring& candidate) {
    if (g_pDBManager && g_pDBManager->FindGlobalVariable(candidate)) return true;
    for (const TemplateGlobalVariableItem& item : m_arrTemplateGlobalVariables)
      if (item.newName == candidate) return true;
    return false;
  });
}

std::wstring CVerraneDoc::MakeUniqueTableName(const std::wstring& base) {
  return FirstFreeName(base, [&](const std::wstring& candidate) {
    if (g_pDBManager && g_pDBManager->IsTemplateUseTable(candidate)) return true;
    for (const TemplateTableItem& item : m_arrTemplateTables)
      if (item.newName == candidate) return true;
    return false;
  });
}

bool CVerraneDoc::CreateTemplatePages(const std::wstring& descriptor) {
  m_arrCreatedPages.clear();
  m_arrTemplatePages.clear();
  // Every page is named before any is created, each against the app and the pages named before it.
  for (TemplatePageItem& page : ReadTemplatePages(descriptor)) {
    page.newName = MakeUniquePageName(page.pageName);
    m_arrTemplatePages.push_back(std::move(page));
  }
  for (const TemplatePageItem& page : m_arrTemplatePages) {
    // One create job runs per page. The first failure stops the loop, and pages created so far
    // stay listed in m_arrCreatedPages.
    if (!templates::JobOk(TemplateJob{DBREQ_UI_CREATE}
                              .Text(WideToAnsi(page.newName))
                              .Text(WideToAnsi(page.pageDescription))
                              .Text("V")
                              .Int(0)
                              .Int(0)
                              .Int(m_nProjectSeq)
                              .Int(m_nVersionSeq)))
      return false;
    m_arrCreatedPages.push_back(page.newName);
    GetTemplateService().AddCreatedScreenItem(m_nVersionSeq);
  }
  return true;
}

bool CVerraneDoc::CreateGlobalVariable(const std::wstring& descriptor) {
  if (!g_pDBManager) return false;
  CDBManager& db = *g_pDBManager;
  // Loaded first so the uniqueness check and the packed list below see the app's current
  // variables.
  if (!templates::JobOk(TemplateJob{DBREQ_GLOBAL_VARIABLES_LOAD}.Int(m_nProjectSeq))) {
    PLOG(1, "[%s:%d] 템플릿에서 전역변수를 생성하기 위한 목록 조회 실패\n");
    return false;
  }
  m_arrTemplateGlobalVariables.clear();
  for (TemplateGlobalVariableItem& item : ReadTemplateGlobalVariables(descriptor)) {
    item.newName = MakeUniqueGlobalVariableName(item.name);
    m_arrTemplateGlobalVariables.push_back(std::move(item));
  }
  std::wstring packed;
  bool packable = true;
  auto pack = [&](const std::wstring& type, const std::wstring& name, const std::wstring& value) {
    // A comma would shift every later field of the packed list.
    packable = packable && !HasAny(type, L",") && !HasAny(name, L",") && !HasAny(value, L",");
    packed += type + L"," + name + L"," + value + L",";
  };
  // The app's existing variables are packed with the template's renamed ones as type, name, value
  // triples, each ending in a comma: int,count,0 and text,title,Hi give
  // "int,count,0,text,title,Hi,".
  for (const DBGlobalVariableInfo& v : db.m_globalVariables)
    pack(AnsiToWide(v.type), AnsiToWide(v.name), AnsiToWide(v.value));
  m_arrCreatedGlobalVariables.clear();
  for (const TemplateGlobalVariableItem& item : m_arrTemplateGlobalVariables) pack(item.type, item.newName, item.value);
  // Checked after everything is packed, so a comma in an existing variable fails the step just as
  // one in the template's does.
  if (!packable) {
    PLOG(1, "[%s:%d] 템플릿 Global Variable를 등록 실패\n");
    return false;
  }
  if (!templates::JobOk(TemplateJob{DBREQ_GLOBAL_VARIABLES_SAVE}.Int(m_nProjectSeq).Text(WideToAnsi(packed)))) {
    PLOG(1, "[%s:%d] 템플릿 Global Variable를 등록 실패\n");
    return false;
  }
  for (const TemplateGlobalVariableItem& item : m_arrTemplateGlobalVariables)
    m_arrCreatedGlobalVariables.push_back(item.newName);
  if (!templates::JobOk(TemplateJob{DBREQ_GLOBAL_VARIABLES_LOAD}.Int(m_nProjectSeq))) {
    PLOG(1, "[%s:%d] 템플릿 Global Variable를 조회 실패\n");
    return false;
  }
  return true;
}

bool CVerraneDoc::CreateTemplateTable(const std::wstring& descriptor) {
  TemplateService& service = GetTemplateService();
  // A failed list request is only logged; names are then checked against whatever
  // IsTemplateUseTable still finds.
  if (!service.GetTemplateUseTableList(m_nProjectSeq)) PLOG(1, "[%s:%d] 전체 테이블 정보 조회 실패\n");
  m_arrTemplateTables.clear();
  for (TemplateTableItem& item : ReadTemplateTables(descriptor)) {
    item.newName = MakeUniqueTableName(item.name);
    m_arrTemplateTables.push_back(std::move(item));
  }
  if (m_arrTemplateTables.empty()) return true;
  m_arrCreatedTables.clear();
  std::vector<std::wstring> columnTexts;
  // Every table is checked before any is created, so an unsendable name or column fails the step
  // with no table made.
  for (const TemplateTableItem& item : m_arrTemplateTables) {
    // "," and "|" separate the columns and their fields on the service.
    bool sendable = !HasAny(item.newName, L",|");
    std::wstring columns;
    for (int c = 0; c < TemplateTableItem::kMaxColumns; ++c) {
      if (item.columnName[c].empty()) continue;
      sendable = sendable && !HasAny(item.columnName[c], L",|") && !HasAny(item.columnType[c], L",|");
      // Columns are sent as name|type pairs joined by commas: id/int and title/text give
      // "id|int,title|text" once the trailing comma is dropped.
      columns += item.columnName[c] + L"|" + item.columnType[c] + L",";
    }
    if (!columns.empty()) columns.pop_back();
    if (!sendable) {
      PLOG(1, "[%s:%d] 템플릿 테이블 생성\n");
      return false;
    }
    columnTexts.push_back(std::move(columns));
  }
  for (size_t i = 0; i < m_arrTemplateTables.size(); ++i) {
    const TemplateTableItem& item = m_arrTemplateTables[i];
    if (!templates::JobOk(TemplateJob{DBREQ_TEMPLATE_CREATE_DB}
                              .Int(m_nProjectSeq)
                              .Text(WideToAnsi(item.newName))
                              .Text(WideToAnsi(columnTexts[i])))) {
      PLOG(1, "[%s:%d] 템플릿 테이블 생성\n");
      return false;
    }
    m_arrCreatedTables.push_back(item.newName);
  }
  // After the lists are refreshed, each table's new seq is read by its new name. A table not found
  // keeps its newBoardSeq unchanged.
  service.RefreshTableLists(m_nProjectSeq);
  for (TemplateTableItem& item : m_arrTemplateTables)
    if (const DBTableInfo* table = templates::FindAppTable(m_nProjectSeq, item.newName))
      item.newBoardSeq = table->boardSeq;
  return true;
}

void CVerraneDoc::SaveDetailView(const std::wstring& screenName, const std::wstring& screenText) {
  // Only a detail view whose name is one of the template's original page names is saved, onto that
  // page's new screen, so CreateTemplatePages must have run first.
  if (screenName.empty() || !g_pDBManager) return;
  const TemplatePageItem* page = nullptr;
  for (const TemplatePageItem& item : m_arrTemplatePages)
    if (!page && item.pageName == screenName) page = &item;
  if (!page) return;
  const DBUIInfo* screen = g_pDBManager->FindUIByName(m_nProjectSeq, m_nVersionSeq, page->newName);
  if (!screen) return;
  std::wstring text = screenText;
  RecordWorks::UpdateXmlVersion(text);
  std::vector<XmlOwnedCharacters> dropped;
  // Characters the upload bytes cannot carry are collected in dropped and reported only after the
  // save succeeded.
  const std::string ansi = ScreenUploadBytes(text, dropped);
  if (!templates::JobOk(TemplateJob{DBREQ_UI_SAVE}
                            .Int(m_nProjectSeq)
                            .Int(m_nVersionSeq)
                            .Int(screen->uiSeq)
                            .Int(m_nResolution)
                            .Text(ansi)
                            .Int(static_cast<int>(ansi.size())))) {
    PLOG(1, "[%s:%d] [ERROR] 데이타 저장 실패\n");
    return;
  }
  TellUploadLosses({m_nProjectSeq, m_nVersionSeq, screen->uiSeq, m_nResolution}, dropped);
}

void CVerraneDoc::RewriteTemplateNumbers(std::wstring& screenText) {
  if (g_pDBManager) {
    for (const TemplateResourceItem& item : m_arrTemplateResources) {
      const std::string ansi = WideToAnsi(item.name);
      int number = 0;
      if (item.kind == 1) {
        const DBResourceImageInfo* image = g_pDBManager->FindImageByName(ansi.c_str());
        if (!image) continue;
        number = image->resourceNumber;
      } else if (item.kind == 2) {
        const DBResourceVideoInfo* media = g_pDBManager->FindVideoByName(ansi.c_str());
        if (!media) continue;
        number = media->resourceNumber;
      } else {
        continue;
      }
      // Every occurrence of the descriptor's property text takes the app's number, marked with
      // #SEQ#. A resource not found under its name leaves the text as it is.
      ReplaceAllText(screenText, item.property, BuildMarkedProperty(item.property, number));
    }
  }
  // The #SEQ# mark keeps a rewritten value from matching a later table's old seq. With tables 5 to
  // 7 and 7 to 9, the first gives boardSeq="7#SEQ#", which the second no longer matches. The marks
  // are removed last.
  for (const TemplateTableItem& item : m_arrTemplateTables)
    ReplaceAllText(screenText, L"boardSeq=\"" + std::to_wstring(item.oldBoardSeq) + L"\"",
                   L"boardSeq=\"" + std::to_wstring(item.newBoardSeq) + L"#SEQ#\"");
  ReplaceAllText(screenText, L"#SEQ#", L"");
}
