// The document of one open screen: its identity on the service, zoom and
// title, the state that template saving and applying work on, and its
// load, save and change check. The screen itself (size, background, local
// variables, components) is the CScreenData it derives from; the title and
// the modified flag are the framework document's.
#pragma once

#include <functional>
#include <string>

#include "appbase/Document.h"
#include "document/HistoryRecorder.h"
#include "document/TemplateItems.h"
#include "platform/wintypes.h"
#include "works/ToldCharacterLosses.h"
#include "xml/ScreenData.h"

class ListControlRows;
struct DBUIInfo;
struct WorkAction;

class CVerraneDoc : public CScreenData, public CDocument {
 public:
  CVerraneDoc();
  // The screen data frees the component list and the local variables.
  ~CVerraneDoc() override;

  // The framework's: stores the flag, then renews the title.
  void SetModifiedFlag(BOOL modified = TRUE) override;
  // A new empty component list in place of any old one; TRUE unless the
  // framework's own step refused.
  BOOL OnNewDocument() override;
  // Asks (8043) and saves; FALSE keeps the document open.
  BOOL SaveModified() override;
  SaveAnswer AskSaveModified() override;
  // What this document's unsaved ID changes did to the screen's works is
  // undone (the other open resolutions' own changes stay) and its history
  // records go; then the framework's own.
  void DiscardChanges() override;

  void SetScreenInfo(int projectIndex, int versionSeq, int projectSeq, int uiSeq, int uiIndex,
                     const std::wstring& versionName, const std::wstring& screenName);
  // Stores the code; the size of that resolution from the server record,
  // or the previous size when the code is unknown.
  struct ScreenSize {
    int width = 0;
    int height = 0;
  };
  ScreenSize SetResolution(int resolutionCode);
  // " <screen name> - <zoom>% *" ("*" only while modified).
  void UpdateTitle();
  // The title is not redrawn here.
  void SetScreenName(const std::wstring& name);
  std::wstring GetScreenName() const;
  std::wstring GetVersionName() const;
  // The screen as the history files its records.
  HistoryScreen GetHistoryScreen() const {
    return HistoryScreen{m_nProjectSeq,   m_nVersionSeq, m_nUISeq,    m_strVersionName,
                         m_strScreenName, m_nResolution, GetSerial()};
  }

  // Loads the screen from the service, reads its works and components and
  // takes the snapshot. FALSE when the service refused the load: the user
  // has been told, and the document can never be saved.
  BOOL LoadXml();
  // What LoadXml does with the fetched text: its works into the works
  // table, its components and HEAD into the document, the snapshot. told,
  // when given, is called as RecordWorks::ParseStoredWorks calls it.
  void ReadScreenText(std::wstring xml, const std::function<void(bool scriptWhole, bool worksWhole)>& told = nullptr);
  // The load was refused; saving is impossible and closing asks nothing.
  BOOL IsLoadRefused() const { return m_bLoadRefused; }
  // Saves at once, without asking; FALSE (8044 shown) on failure.
  BOOL SaveNotMessageBoxModified();
  // True when the UITEMPLATE part of the screen text differs from the
  // snapshot's; the snapshot then becomes the current text.
  bool HasUITemplateChanged();
  // What an edit tells of the screen's text: it changed it, it left it as
  // it was (it touched nothing, or what it touched holds what it held), or
  // it cannot say.
  enum class ScreenEdit { Unchanged, Changed, Unknown };
  // Where every edit of the screen ends, by whatever path it was made: the
  // document is marked modified (the title shows "*") when the edit changed
  // the screen's components. An edit that cannot say is compared with the
  // snapshot, and only while the document is not marked yet: a mark stays
  // until a save or a discard, whatever later edits do.
  void OnScreenEdited(ScreenEdit edit);
  // known: Changed; else Unknown.
  void OnScreenEdited(bool known = true) { OnScreenEdited(known ? ScreenEdit::Changed : ScreenEdit::Unknown); }
  // Rebuilds the local variables from a three-column list (name, type,
  // value); nothing without a list.
  void FillDynamicValue(const ListControlRows* rows);

  // The frame routes a command by id: TRUE when the document handled it.
  BOOL OnCmdMsg(UINT id);
  // TRUE when the document has an update rule for the id; *enabled then
  // says whether the item is enabled.
  BOOL OnUpdateCmdUi(UINT id, BOOL* enabled) const;

  void OnPositionLock();
  void OnUicomponentDelete();
  void OnComponentWorks();
  void OnItemSettings();
  BOOL OnUpdateItemSettings() const;
  // The image picker for the selected component's two image slots.
  void OnImageSettings();
  // The selected component takes the size of its loaded picture.
  void OnOriginalImageSize();
  BOOL OnUpdateOriginalImageSize() const;

  // m_nProjectSeq is the screen data's: the reader and the drawing read it there.
  int m_nProjectIndex = 0;
  int m_nVersionSeq = 0;
  int m_nUISeq = 0;
  int m_nUIIndex = 0;
  std::wstring m_strVersionName;
  std::wstring m_strScreenName;
  BOOL m_bScreenInfoSet = 0;
  int m_nResolution = 0;
  int m_nZoom = 100;
  std::wstring m_strUserScript;  // fetched from the stored copy at each save

  // What template saving and applying work on.
  int m_nTemplateSeq = -1;
  std::wstring m_strTemplatePackage;
  std::wstring m_strTemplateScreenXml;  // non-empty while a template is applied
  std::wstring m_strTemplateUserScript;
  std::wstring m_strTemplateDescriptor;
  std::wstring m_strTemplateDetailViewName;
  std::wstring m_strTemplateDetailViewXml;
  CStringArray m_arrCreatedImages;
  CStringArray m_arrCreatedMedia;
  CStringArray m_arrCreatedPages;
  CStringArray m_arrCreatedTables;
  CStringArray m_arrCreatedGlobalVariables;
  int m_nRollbackRetries = 3;
  int m_nRollbackPauseMs = 300;
  // The package's five item lists.
  std::vector<TemplateResourceItem> m_arrTemplateResources;
  std::vector<TemplatePageItem> m_arrTemplatePages;
  std::vector<TemplateWorkItem> m_arrTemplateWorks;
  std::vector<TemplateGlobalVariableItem> m_arrTemplateGlobalVariables;
  std::vector<TemplateTableItem> m_arrTemplateTables;
  // Seqs of the app's images and media before an application uploaded any:
  // the rollback deletes only others.
  std::vector<int> m_arrTemplatePriorImageSeqs;
  std::vector<int> m_arrTemplatePriorMediaSeqs;
  // Local names of the files this application downloaded: the only ones
  // it uploads.
  CStringArray m_arrTemplateDownloadedFiles;

  // ---- Templates: saving ----
  void ReleaseTemplateBuffers();
  // Publishes this screen as the template templateSeq.
  void SaveTemplate(int templateSeq);
  // Whether every picture and media file the screen refers to is in its
  // app's lists (read again first); when one is not, a message names the
  // component and false comes back: such a template could never apply.
  bool CheckTemplateResources();
  void CollectTemplateResources(const std::wstring& text);
  void AddTemplateResourceItem(int resourceNumber, int kind, const std::wstring& property);
  bool IsTemplateResourceCollected(const std::wstring& property, int resourceNumber) const;
  BOOL UploadTemplateResourceFile(int templateSeq);
  void CollectTemplatePages();
  void CollectTemplateWorks();
  void CollectTemplateGlobalVariables();
  void CollectTemplateTables();
  void AddTemplateTableItem(const std::wstring& name, int boardSeq);
  std::wstring BuildTemplateDescriptor();
  const DBUIInfo* FindDetailViewScreen();
  std::wstring BuildDetailView(std::wstring* name);

  // ---- Templates: applying ----
  // False after a refusal or a rollback.
  bool ApplyTemplate(int templateSeq, const std::wstring& packageText);
  // Whether the screen holds anything a template would replace: components
  // or works.
  bool HoldsContent();
  // Before a template replaces the screen: an empty screen takes it at once;
  // one that holds something asks, naming the screen and the template.
  // False when the user keeps the screen.
  bool ConfirmTemplateReplace(int templateSeq);
  bool CreateTemplateResourceFile(const std::wstring& descriptor);
  bool CreateTemplatePages(const std::wstring& descriptor);
  bool CreateGlobalVariable(const std::wstring& descriptor);
  bool CreateTemplateTable(const std::wstring& descriptor);
  void SaveDetailView(const std::wstring& screenName, const std::wstring& screenText);
  void RewriteTemplateNumbers(std::wstring& screenText);
  std::wstring MakeUniqueTableName(const std::wstring& base);
  std::wstring MakeUniquePageName(const std::wstring& base);
  std::wstring MakeUniqueGlobalVariableName(const std::wstring& base);
  void MakeUniqueResourceName(const std::wstring& name, int itemIndex, int kind);
  int CountTemplateResourceFiles() const;
  bool UploadTemplateResources();
  void ResolveTemplateResourceNumbers();

  // ---- Templates: remapping the applied screen's works ----
  void RemapWorkPageMoves();
  void RemapWorkGlobalVariables();
  void RemapWorkTables();
  std::wstring GetNewPageNameByNumber(int pageNumber) const;
  int FindUINumberByName(const std::wstring& name) const;
  std::wstring GetNewGlobalVariableName(const std::wstring& name) const;
  void RemapActionGlobalVariables(WorkAction& action);
  void RemapDbColumnVariables(std::wstring& value);
  void RemapActionTable(WorkAction& action);

  // ---- Templates: rollback ----
  void RollbackTemplate();
  bool DeleteImageByName(const std::wstring& name);
  bool DeleteMediaByName(const std::wstring& name);
  bool DeletePageByName(const std::wstring& name);
  bool UpdateGlobalVariable(const CStringArray& names);
  bool DeleteTableByName(const std::wstring& name);

  // The screen text as last loaded or last found changed.
  std::wstring m_strSnapshot;

 private:
  // The snapshot taken again from the screen when edits made while the
  // document was marked modified left it behind.
  void CatchUpSnapshot();
  // The save steps shared by both saves; false on any failure.
  bool SaveScreen();
  // The service now holds the screen with its works as they stand: the
  // works table and the history learn it.
  void NoteScreenStored();
  // LoadXml while a template is applied: the template's screen in place of
  // the stored one, its works remapped, uploaded with its user script.
  void LoadTemplateScreen();
  // The app's image and media lists read again (jobs 1021, 1031).
  void ReloadAppResources();
  // Runs op, then as long as it fails pauses and tries again, at most
  // 1 + m_nRollbackRetries times.
  template <typename Op>
  void Attempt(Op op);

  BOOL m_bLoadRefused = FALSE;
  // Edits since the snapshot was last taken changed the screen; only the
  // mark told of them. Never while the document is not marked modified.
  bool m_bSnapshotBehind = false;
  // The service holds a copy of this screen (it was opened from one, or
  // saved): from then on a fetch that reads "never saved" was cut short.
  bool m_bHasStoredCopy = false;
  // What the uploads of this screen left out and told since it was read.
  ToldCharacterLosses m_toldLosses;
};
