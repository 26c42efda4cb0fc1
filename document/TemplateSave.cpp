// Publishing a screen as a template: what it relies on is collected into
// item lists, the resource files are uploaded, and the package (screen,
// descriptor, detail view) is sent.
#include <new>

#include "appbase/AppGlobals.h"
#include "appbase/CheckedFormat.h"
#include "appbase/LangString.h"
#include "document/TemplateCommon.h"
#include "document/TemplateDescriptor.h"
#include "document/VerraneDoc.h"
#include "works/CachedDbTables.h"
#include "works/DBActionDefinition.h"
#include "works/RecordWorks.h"
#include "works/WorkSource.h"
#include "xml/ScreenXmlValues.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBCachePaths.h"
#include "server/DBManagerProgress.h"
#include "components/UIComponentList.h"
#include "components/UIList.h"
#include "xml/Parser.h"

using templates::ForEachAction;
using templates::IsWorkOf;

namespace {

// Text ids of the messages after the package job: kUploadedId when it succeeded, kSaveFailedId
// when it failed.
constexpr UINT kUploadedId = 8128;
constexpr UINT kSaveFailedId = 8121;
// "The component %s uses a picture or media file that is not in this app..."
constexpr UINT kMissingResourceId = 8150;
// Value compared both with a component's type (list components in CollectTemplateTables) and with
// a work's uiType (FindDetailViewScreen).
constexpr int kListKind = 27;

// An attribute as it is searched in the screen text, with its kind: 1 for image and 2 for media,
// the same values as TemplateResourceItem::kind.
struct ResourceAttribute {
  const wchar_t* name;
  int kind;
};
// Each begins with a blank: " ImageSeq" must not match inside " HighlightedImageSeq".
constexpr ResourceAttribute kResourceAttributes[] = {
    {L" ImageSeq", 1},       {L" HighlightedImageSeq", 1}, {L" disableImageSeq", 1}, {L" foregroundImageSeq", 1},
    {L" onImageSeq", 1},     {L" offImageSeq", 1},         {L" checkedImageSeq", 1}, {L" AudioSeq", 2},
    {L" VideoSeq", 2},
};

std::wstring ExtensionOfUrl(const std::string& url) {
  const size_t slash = url.find_last_of('/');
  const std::string last = slash == std::string::npos ? url : url.substr(slash + 1);
  const size_t dot = last.rfind('.');
  return dot == std::string::npos ? std::wstring() : AnsiToWide(last.substr(dot));
}

// Calls found(attribute, number, at) for every picture or media number the
// screen text refers to; at is where the attribute stands. The service
// numbers resources from 1, so an empty value and any number below 1 (the
// reader keeps 0 where a component has no such picture) refer to none.
template <typename Found>
void ForEachResourceReference(const std::wstring& text, Found found) {
  // Each attribute scans the whole text on its own, so calls come grouped by attribute, not in the
  // order the references stand.
  for (const ResourceAttribute& attribute : kResourceAttributes) {
    const std::wstring marker = std::wstring(attribute.name) + L"=\"";
    size_t at = text.find(marker);
    while (at != std::wstring::npos) {
      const size_t from = at + marker.size();
      const size_t end = text.find(L'"', from);
      if (end == std::wstring::npos) break;
      const std::wstring value = text.substr(from, end - from);
      const int number = value.empty() ? 0 : ReadXmlInt(value);
      // found is called once per occurrence, so the same number under one attribute is reported
      // each time it appears.
      if (number >= 1) found(attribute, number, at);
      // The search resumes after the closing quote, so a value never matches as a marker.
      at = text.find(marker, end);
    }
  }
}

// The ID of the component whose start tag holds the position.
std::wstring ComponentIdAt(const std::wstring& text, size_t at) {
  // Goes back to the nearest '<' before at, then takes the first ` ID="` after it. It gives an
  // empty string when that ID or its closing quote is not before at. In `<Button ID="b1"
  // ImageSeq="3"` it gives "b1", but with ImageSeq written before ID the result is empty.
  const size_t tag = text.rfind(L'<', at);
  if (tag == std::wstring::npos) return {};
  const std::wstring marker = L" ID=\"";
  const size_t id = text.find(marker, tag);
  if (id == std::wstring::npos || id > at) return {};
  const size_t from = id + marker.size();
  const size_t end = text.find(L'"', from);
  return end == std::wstring::npos || end > at ? std::wstring() : text.substr(from, end - from);
}

// Empty names are dropped, and each name is kept once, in the order it is first seen.
void AddUnique(CStringArray& names, const std::wstring& name) {
  if (!name.empty() && !StringArrayContains(name, &names)) names.push_back(name);
}

}  // namespace

// Run first on each save, because every Collect step checks for duplicates only against these
// lists, and the lists would otherwise carry items from an earlier publish.
void CVerraneDoc::ReleaseTemplateBuffers() {
  m_arrTemplateResources.clear();
  m_arrTemplatePages.clear();
  m_arrTemplateWorks.clear();
  m_arrTemplateGlobalVariables.clear();
  m_arrTemplateTables.clear();
}

// Both list jobs run one after the other, and their results are not checked.
void CVerraneDoc::ReloadAppResources() {
  templates::JobOk(TemplateJob{DBREQ_RESOURCE_IMAGE_LIST}.Int(m_nProjectSeq));
  templates::JobOk(TemplateJob{DBREQ_RESOURCE_VIDEO_LIST}.Int(m_nProjectSeq));
}

// The steps run in a fixed order. The screen text with its works section is built, the stored
// screen is loaded for its user script, resources are checked, then the items are collected and
// uploaded, and finally the descriptor, detail view and package are built and sent. Only
// std::bad_alloc is caught here. m_strTemplateScreenXml is cleared on every path that returns.
void CVerraneDoc::SaveTemplate(int templateSeq) {
  if (!g_pDBManager) return;
  CDBManager& db = *g_pDBManager;
  TemplateService& service = GetTemplateService();
  bool sent = false;
  try {
    ReleaseTemplateBuffers();
    CParser parser;
    std::wstring text = parser.SaveXml(this);
    // Builds the works section into text, so the resource scan below sees the works as well as the
    // components.
    RecordWorks(db).BuildWorkManagerSection(text, m_nProjectSeq, m_nVersionSeq, m_nUISeq);
    m_strTemplateScreenXml = text;
    TemplateJobResult stored = service.RunJob(
        TemplateJob{DBREQ_UI_LOAD}.Int(m_nProjectSeq).Int(m_nVersionSeq).Int(m_nUISeq).Int(m_nResolution));
    // The user script comes from the screen as stored by the service, not from the text built in
    // memory.
    m_strTemplateUserScript = RecordWorks::ExtractUserScript(stored.text);
    // The pictures are those of this app, whatever app was shown last; a
    // reference to one it does not have stops the publish here.
    if (!CheckTemplateResources()) {
      m_strTemplateScreenXml.clear();
      return;
    }
    CollectTemplateResources(text);
    // The upload's result is not checked; the package is still built and sent.
    if (!m_arrTemplateResources.empty()) UploadTemplateResourceFile(templateSeq);
    CollectTemplatePages();
    CollectTemplateWorks();
    CollectTemplateGlobalVariables();
    CollectTemplateTables();
    // Built only after all five lists are filled, since the descriptor is written from them.
    m_strTemplateDescriptor = BuildTemplateDescriptor();
    m_strTemplateDetailViewXml = BuildDetailView(&m_strTemplateDetailViewName);
    const std::string package = WideToAnsi(JoinTemplatePackage(m_strTemplateScreenXml, m_strTemplateDescriptor,
                                                               m_strTemplateDetailViewName, m_strTemplateDetailViewXml));
    sent = templates::JobOk(TemplateJob{DBREQ_TEMPLATE_DATA_SAVE}.Int(templateSeq).Text(package));
    if (!sent) PLOG(1, "[%s:%d] 템플릿 데이터 저장 실패\n");
  } catch (const std::bad_alloc& e) {
    PLOG(2, "[%s:%d] %s\n", SetExceptionText(e.what()).c_str());
    m_strTemplateScreenXml.clear();
    return;
  }
  // Kept non-empty it would make the next load of this screen apply it.
  m_strTemplateScreenXml.clear();
  // The active screen is saved whether or not the package job succeeded; sent only chooses the
  // message.
  service.SaveActiveScreen(*this);
  pellora::ui::AfxMessageBox(LoadLangString(sent ? kUploadedId : kSaveFailedId), pellora::ui::MB_OK);
}

// Each reference becomes a property with its quotes written as &#40;. Attribute " ImageSeq" with
// number 12 gives ` ImageSeq=&#40;12&#40;`. The same number under two different attributes yields
// two items.
void CVerraneDoc::CollectTemplateResources(const std::wstring& text) {
  ForEachResourceReference(text, [&](const ResourceAttribute& attribute, int number, size_t) {
    const std::wstring property = std::wstring(attribute.name) + L"=&#40;" + std::to_wstring(number) + L"&#40;";
    if (!IsTemplateResourceCollected(property, number)) AddTemplateResourceItem(number, attribute.kind, property);
  });
}

// Reloads this app's picture and media lists, then serialises the screen without its works section
// and checks each reference against those lists. Only the first missing one is reported, with the
// ID of its component, which may be empty when ComponentIdAt finds none.
bool CVerraneDoc::CheckTemplateResources() {
  if (!g_pDBManager) return false;
  CDBManager& db = *g_pDBManager;
  ReloadAppResources();
  CParser parser;
  const std::wstring text = parser.SaveXml(this);
  bool missing = false;
  std::wstring component;
  ForEachResourceReference(text, [&](const ResourceAttribute& attribute, int number, size_t at) {
    if (missing) return;
    const bool found = attribute.kind == 1 ? db.FindImageByNumber(number) != nullptr
                                           : db.FindVideoByNumber(number) != nullptr;
    if (found) return;
    missing = true;
    component = ComponentIdAt(text, at);
  });
  if (!missing) return true;
  pellora::ui::AfxMessageBox(FormatLangString(kMissingResourceId, {component}), pellora::ui::MB_OK);
  return false;
}

// A number not found in the lists still adds an item, with empty name, file name and URL.
// Otherwise the file name is the resource name plus the URL's extension: name "logo" with a URL
// ending "x.png" gives "logo.png".
void CVerraneDoc::AddTemplateResourceItem(int resourceNumber, int kind, const std::wstring& property) {
  TemplateResourceItem item;
  item.kind = kind;
  item.resourceNumber = resourceNumber;
  item.property = property;
  const std::string* name = nullptr;
  const std::string* url = nullptr;
  if (g_pDBManager && kind == 1) {
    if (const DBResourceImageInfo* image = g_pDBManager->FindImageByNumber(resourceNumber)) {
      name = &image->name;
      url = &image->url;
    }
  } else if (g_pDBManager && kind == 2) {
    if (const DBResourceVideoInfo* media = g_pDBManager->FindVideoByNumber(resourceNumber)) {
      name = &media->name;
      url = &media->url;
    }
  }
  if (name) {
    item.name = AnsiToWide(*name);
    item.url = AnsiToWide(*url);
    item.fileName = item.name + ExtensionOfUrl(*url);
  }
  m_arrTemplateResources.push_back(std::move(item));
}

// An item counts as collected only when both its property and its number match.
bool CVerraneDoc::IsTemplateResourceCollected(const std::wstring& property, int resourceNumber) const {
  for (const TemplateResourceItem& item : m_arrTemplateResources)
    if (item.property == property && item.resourceNumber == resourceNumber) return true;
  return false;
}

// Stops at the first failure and returns FALSE, leaving earlier uploads in place. Images come from
// the local cache, and media are first downloaded into the temporary folder under a cleaned-up
// file name. A file name already uploaded for the same kind is skipped. i + 1 and total still
// count every item, so with three items of which the second repeats the first, the jobs carry 1/3
// and 3/3.
BOOL CVerraneDoc::UploadTemplateResourceFile(int templateSeq) {
  if (!g_pDBManager) return FALSE;
  CDBManager& db = *g_pDBManager;
  TemplateService& service = GetTemplateService();
  CStringArray uploadedImages, uploadedMedia;
  const int total = static_cast<int>(m_arrTemplateResources.size());
  for (int i = 0; i < total; ++i) {
    const TemplateResourceItem& item = m_arrTemplateResources[static_cast<size_t>(i)];
    std::string path;
    int mediaFlag = 0;
    if (item.kind == 1) {
      const DBResourceImageInfo* image = db.FindImageByNumber(item.resourceNumber);
      if (!image) return FALSE;
      path = service.CachedImageFile(m_nProjectSeq, image->resourceSeq);
      if (path.empty()) return FALSE;
    } else if (item.kind == 2) {
      const DBResourceVideoInfo* media = db.FindVideoByNumber(item.resourceNumber);
      if (!media) return FALSE;
      path = PathInsideFolder(pellora::codepage::WideToUtf8(g_strTempPath),
                              SafeFileNameComponent(pellora::codepage::WideToUtf8(item.fileName)));
      if (path.empty() ||
          !service.DownloadResourceVideo(m_nProjectSeq, media->resourceSeq, pellora::codepage::Utf8ToWide(path)))
        return FALSE;
      mediaFlag = 1;
    } else {
      return FALSE;
    }
    CStringArray& uploaded = item.kind == 1 ? uploadedImages : uploadedMedia;
    if (StringArrayContains(item.fileName, &uploaded)) continue;
    const bool ok = templates::JobOk(TemplateJob{DBREQ_TEMPLATE_RESOURCE_SAVE}
                                         .Int(templateSeq)
                                         .Text(path)
                                         .Text(WideToAnsi(item.fileName))
                                         .Int(mediaFlag)
                                         .Int(i + 1)
                                         .Int(total));
    if (!ok) {
      PLOG(1, "[%s:%d] 템플릿 리소스 파일 업로드 실패\n");
      return FALSE;
    }
    uploaded.push_back(item.fileName);
  }
  return TRUE;
}

// One item per page number reached by a page-move action, whether or not the action is in use. A
// number with no screen in this version is skipped. In the description, ' becomes &#39; and "
// becomes &#40;.
void CVerraneDoc::CollectTemplatePages() {
  if (!g_pDBManager) return;
  CDBManager& db = *g_pDBManager;
  for (WorkRecord& work : WorksOf(db)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq)) continue;
    ForEachAction(work, [&](WorkAction& action) {
      if (action.uiActionType != WORK_ACTION_PAGEMOVE) return;
      const int number = ReadXmlInt(action.params[0].value);
      for (const TemplatePageItem& page : m_arrTemplatePages)
        if (page.pageNumber == number) return;
      const DBUIInfo* screen = db.FindUIByNumber(m_nProjectSeq, m_nVersionSeq, number);
      if (!screen) return;
      TemplatePageItem page;
      page.pageNumber = number;
      page.pageName = AnsiToWide(screen->name);
      page.pageDescription = AnsiToWide(screen->description);
      ReplaceAllText(page.pageDescription, L"'", L"&#39;");
      ReplaceAllText(page.pageDescription, L"\"", L"&#40;");
      m_arrTemplatePages.push_back(std::move(page));
    });
  }
}

// Each called work of this screen is listed once, by seq, with its name.
void CVerraneDoc::CollectTemplateWorks() {
  if (!g_pDBManager) return;
  for (const WorkRecord& work : WorksOf(*g_pDBManager)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq) || !IsCalledWork(work)) continue;
    bool listed = false;
    for (const TemplateWorkItem& item : m_arrTemplateWorks) listed = listed || item.seq == work.seq;
    if (!listed) m_arrTemplateWorks.push_back({work.seq, work.name});
  }
}

// Picks variables from the same action types and operands that RemapActionGlobalVariables renames,
// so each name collected here is one the reader can point elsewhere. Type 7's first value is taken
// whatever its type; only an empty one is dropped. Items keep the order of first appearance and
// start with no value, type or new name.
void CVerraneDoc::CollectTemplateGlobalVariables() {
  if (!g_pDBManager) return;
  CStringArray names;
  for (WorkRecord& work : WorksOf(*g_pDBManager)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq)) continue;
    if (work.uiType == WORK_SOURCE_DB_RESULT) {
      if (work.eventParam1Type == WORK_OPERAND_GLOBAL) AddUnique(names, work.eventParam1);
      if (work.eventParam2Type == WORK_OPERAND_GLOBAL) AddUnique(names, work.eventParam2);
    }
    ForEachAction(work, [&](WorkAction& action) {
      if (!action.bUseAction) return;
      const WorkActionParam& first = action.params[0];
      const WorkActionParam& second = action.params[1];
      switch (action.uiActionType) {
        case 2: case 8: case 11: case 13: case 16: case 17:
          if (second.type == WORK_OPERAND_GLOBAL) AddUnique(names, second.value);
          break;
        case 7:
          AddUnique(names, first.value);
          if (second.type == WORK_OPERAND_GLOBAL) AddUnique(names, second.value);
          break;
        case 9: case 22: case 23:
          if (first.type == WORK_OPERAND_GLOBAL) AddUnique(names, first.value);
          break;
        case 18: case 19: case 20: case 21:
          // Only column fields with condition "1" and source type "0" name a variable.
          for (const DBColumnField& column : ReadDBColumnFields(second.value, {}))
            if (column.condition == L"1" && column.sourceType == L"0") AddUnique(names, column.value);
          break;
        default:
          break;
      }
    });
  }
  for (const std::wstring& name : names) {
    TemplateGlobalVariableItem item;
    item.name = name;
    m_arrTemplateGlobalVariables.push_back(std::move(item));
  }
}

// Tables come from two places: the boards of list components, named through AppTableName with
// empty names skipped, and the heads of DB actions 18 to 21. When a name appears twice, the first
// board number kept is the one recorded.
void CVerraneDoc::CollectTemplateTables() {
  if (m_pComponentList) {
    for (int i = 0; i < m_pComponentList->GetCount(); ++i) {
      const CUIComponent* component = m_pComponentList->GetAt(i);
      if (!component || component->type != kListKind) continue;
      const int board = static_cast<const CUIList*>(component)->boardSeq;
      const std::wstring name = templates::AppTableName(m_nProjectSeq, board);
      if (!name.empty()) AddTemplateTableItem(name, board);
    }
  }
  if (!g_pDBManager) return;
  for (WorkRecord& work : WorksOf(*g_pDBManager)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq)) continue;
    ForEachAction(work, [&](WorkAction& action) {
      if (action.uiActionType < 18 || action.uiActionType > 21) return;
      // The table and the board the action calls, as the script reads them.
      DBActionHeadFields head;
      // The head is read against this app's cached tables; the reader reads it against the
      // template's own tables instead.
      if (ReadDBActionHead(action.params[0].value, CachedDbTables(m_nProjectSeq), &head))
        AddTemplateTableItem(head.table, ReadXmlInt(head.boardSeq));
    });
  }
}

// Columns are taken from this app's table of that name, at most kMaxColumns (30); further ones are
// dropped, and a missing type is left empty. A table that is not found, or whose columns fail to
// load, is still listed without columns.
void CVerraneDoc::AddTemplateTableItem(const std::wstring& name, int boardSeq) {
  for (const TemplateTableItem& item : m_arrTemplateTables)
    if (item.name == name) return;
  TemplateTableItem item;
  item.oldBoardSeq = boardSeq;
  item.name = name;
  // The columns of this app's table of that name.
  if (const DBTableInfo* table = templates::FindAppTable(m_nProjectSeq, name)) {
    CStringArray names, types;
    if (GetTemplateService().GetBoardColumns(table->boardSeq, &names, &types)) {
      for (size_t c = 0; c < names.size() && c < static_cast<size_t>(TemplateTableItem::kMaxColumns); ++c) {
        item.columnName[c] = names[c];
        item.columnType[c] = c < types.size() ? types[c] : std::wstring();
      }
    }
  }
  m_arrTemplateTables.push_back(std::move(item));
}

// Values and types are read again from the current variable list, and a name no longer there is
// left out. The variables are passed on their own, so items.globalVariables stays empty.
std::wstring CVerraneDoc::BuildTemplateDescriptor() {
  std::vector<TemplateDescriptorVariable> variables;
  for (const TemplateGlobalVariableItem& item : m_arrTemplateGlobalVariables) {
    const DBGlobalVariableInfo* found = g_pDBManager ? g_pDBManager->GetGlobalVariableByName(item.name) : nullptr;
    if (found) variables.push_back({AnsiToWide(found->name), AnsiToWide(found->type), AnsiToWide(found->value)});
  }
  TemplateItems items;
  items.resources = m_arrTemplateResources;
  items.pages = m_arrTemplatePages;
  items.works = m_arrTemplateWorks;
  items.tables = m_arrTemplateTables;
  return WriteTemplateDescriptor(items, variables, m_strTemplateUserScript);
}

// Looks only at the first list-type work of this screen and returns the screen of the first in-use
// page move among its true actions. When that work has none, later works are not examined.
const DBUIInfo* CVerraneDoc::FindDetailViewScreen() {
  if (!g_pDBManager) return nullptr;
  for (WorkRecord& work : WorksOf(*g_pDBManager)) {
    if (!IsWorkOf(work, m_nProjectSeq, m_nVersionSeq, m_nUISeq) || work.uiType != kListKind) continue;
    for (int i = 0; i < templates::ActionCount(work.trueCount); ++i) {
      const WorkAction& action = work.trueActions[i];
      if (action.bUseAction && action.uiActionType == WORK_ACTION_PAGEMOVE)
        return g_pDBManager->FindUIByNumber(m_nProjectSeq, m_nVersionSeq, ReadXmlInt(action.params[0].value));
    }
    return nullptr;
  }
  return nullptr;
}

// name is cleared first, so it is empty whenever no detail view is found. The view's text is that
// screen as stored by the service, loaded at this document's resolution.
std::wstring CVerraneDoc::BuildDetailView(std::wstring* name) {
  name->clear();
  const DBUIInfo* screen = FindDetailViewScreen();
  if (!screen) return {};
  *name = AnsiToWide(screen->name);
  return GetTemplateService()
      .RunJob(TemplateJob{DBREQ_UI_LOAD}.Int(screen->projectSeq).Int(screen->versionSeq).Int(screen->uiSeq).Int(m_nResolution))
      .text;
}
