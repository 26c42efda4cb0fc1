// The works of screens as the server record keeps them: the works table,
// its WORKMANAGER and SCRIPT sections, the script generated from it, and
// the works' loads and saves on the service. A RecordWorks is a view of one
// record, made where it is needed: RecordWorks(db).AddWork(work).
#pragma once

#include <functional>
#include <string>

#include "server/DBManager.h"
#include "works/WorksTable.h"

// The record's works table, made on first use (a record that has none
// yet reads as an empty table).
WorksTable& WorksOf(CDBManager& db);
const WorksTable& WorksOf(const CDBManager& db);
// The record's room for building the SCRIPT section, kept between saves.
std::wstring& SectionTextOf(CDBManager& db);

class RecordWorks {
 public:
  explicit RecordWorks(CDBManager& db) : m_db(db), m_works(WorksOf(db)), m_sectionText(SectionTextOf(db)) {}

  // The works table: append-only, a deleted work keeps its place with seq
  // -1. A returned entry stays valid until the next AddWork.
  void AddWork(WorkRecord work);
  bool ContainsWork(const WorkRecord& work);
  void DeleteWork(WorkRecord work);
  void DeleteWorksOfUI(int projectSeq, int versionSeq, int uiSeq);
  WorkRecord* FindWorkByName(int projectSeq, int versionSeq, int uiSeq, const std::wstring& name);
  WorkRecord* FindWorkByComponentId(int projectSeq, int versionSeq, int uiSeq, const std::wstring& componentId);
  WorkRecord* FindWorkByComponentEvent(const std::wstring& componentId, int eventNumber, int projectSeq,
                                       int versionSeq, int uiSeq);
  bool HasOtherWorkForEvent(int excludeSeq, WorkRecord work);
  int GetWorkCount(int projectSeq, int versionSeq, int uiSeq);
  int GetMaxWorkSeq(int projectSeq, int versionSeq, int uiSeq);

  // The WORKMANAGER section: the works of a screen as data. True when the
  // section was placed (an old section replaced, or a new one after HEAD;
  // any whole WORKMANAGER after the first goes, its works being read with
  // the first one's); false leaves xml unchanged.
  bool BuildWorkManagerSection(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq);
  // Appends the work's WORK element to a section being built.
  static void BuildWorkXml(std::wstring& section, const WorkRecord& work);
  // Reads the WORK elements of xml's WORKMANAGER elements (found by the
  // document's structure) into record's table under the keys,
  // cutting each one out of xml. A work the table holds already, or the very
  // copy it read or stored and deleted since, is not added: once read, the
  // table speaks for the screen (WorksTable::TakeStoredWork).
  static void ParseWorks(std::wstring& xml, CDBManager* record, int projectSeq, int versionSeq, int uiSeq);
  // The same for a stored screen as the service gave it: a SCRIPT section
  // another writer left open is mended first (MendScriptSection), as it
  // would hide the rest of the document. With told, the screen is read once
  // for what its opening tells: told gets IsUserScriptReadWhole and
  // IsWorkSectionReadWhole of xml as given, before the table takes a work.
  using ReadTold = std::function<void(bool scriptWhole, bool worksWhole)>;
  static void ParseStoredWorks(std::wstring& xml, CDBManager* record, int projectSeq, int versionSeq, int uiSeq,
                               const ReadTold& told = nullptr);
  // False when no XML reader could read the stored works section whole, so
  // it was read as far as it goes: a value holding its own quote cut there,
  // a work without its end tag ended where the next begins, a "<" that
  // opens no markup taken as a character. A screen without works reads whole.
  static bool IsWorkSectionReadWhole(const std::wstring& xml);
  // The screen's works are deleted and the WORK elements of xml are read in
  // their place, cutting each one out of xml (a template replaces them).
  static void ReplaceWorksOfUI(std::wstring& xml, CDBManager* record, int projectSeq, int versionSeq, int uiSeq);

  // The SCRIPT section: the generated script and the user's own. Both
  // writers put the one section in place of the first SCRIPT element and
  // leave out any later one, whose text the extracted user script holds.
  bool BuildScriptSection(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq,
                          const std::wstring& userScript);
  // The parts of the SCRIPT element's text as an XML reader reads them:
  // every CDATA section and the text between them and inside its child
  // elements, no markup. A script that cannot be read whole is read as far
  // as it goes: a section left open runs to the element's end (its end tag,
  // or where the rest of the document begins, see StoredScriptPlaces.h), and
  // a "<" that opens no markup is a character. The text of a later SCRIPT
  // element ends the user script.
  static std::wstring ExtractUserScript(const std::wstring& xml);
  static std::wstring ExtractSystemScript(const std::wstring& xml);
  // False when the stored user script cannot be read whole (text read as
  // far as it goes, or a second SCRIPT element's text joined to it); a
  // screen without one reads whole.
  static bool IsUserScriptReadWhole(const std::wstring& xml);
  // A stored SCRIPT element no XML reader reads whole (a CDATA section left
  // open, which hides the rest of the document, a "<" that opens no markup)
  // is put in the writer's own form, with what the extractors read of it,
  // in its place. False when every one was sound (or there is none).
  static bool MendScriptSection(std::wstring& xml);
  static std::wstring ReplaceUserScript(const std::wstring& xml, const std::wstring& systemScript,
                                        const std::wstring& userScript);
  static void InsertScriptText(std::wstring& target, const std::wstring& anchor, const std::wstring& marker,
                               const std::wstring& text);
  static void IndentText(std::wstring& text, const std::wstring& lineEnd, int depth);

  // One work as script: its function, statements, conditions and operands.
  // Appends the work's function block (header, braces, statements) to a
  // system script being built; nothing for a work without one.
  static void BuildWorkFunction(std::wstring& body, const WorkRecord& work);
  // The whole block of a component event; empty for an event without one.
  static std::wstring BuildComponentHandlerBlock(const WorkRecord& work);
  // Appends the work's statements, indented by depth TABs, to the block
  // being built in target.
  static void BuildWorkStatements(std::wstring& target, const WorkRecord& work, int depth);
  static std::wstring FormatTrueActions(const WorkRecord& work);
  static std::wstring FormatFalseActions(const WorkRecord& work);
  static std::wstring FormatCondition(const WorkCondition& condition);
  static std::wstring FormatComparison(int kind, const std::wstring& first, const std::wstring& second);
  static std::wstring FormatOperand(int type, const std::wstring& text);
  static std::wstring GetMediaCommand(int command);
  static std::wstring GetWorkFunctionName(const WorkRecord& work);

  // Handlers of Popup buttons and of the replies to DB actions (appended
  // to the body being built), DB calls.
  void BuildComponentResultHandlers(std::wstring& body, int projectSeq, int versionSeq, int uiSeq);
  void BuildApiResultHandler(std::wstring& body, int projectSeq, int versionSeq, int uiSeq);
  void BuildSelectResultStatements(std::wstring& code, const WorkRecord& work);
  std::wstring FindDbSelectColumns(const WorkRecord& work);
  static std::wstring FormatDbCall(int type, const std::wstring& head, const std::wstring& columns);
  static std::wstring FormatDbJson(int type, const std::wstring& columns, bool conditionsOnly);
  int GetNextDbActionNumber(const std::wstring& typeText);

  // Works of a screen on the service (jobs through CDBManagerProgress).
  // loaded (when given) tells whether the load job got an answer.
  static void UpdateXmlVersion(std::wstring& xml);
  // 1 when the service stored the document, else 0 (logged). What the
  // upload left out is told once per read of the open screen.
  int SaveXML(int projectSeq, int versionSeq, int uiSeq, int resolution, const std::wstring& xml);
  int UpdateVersionAndSaveXML(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq, int resolution);
  std::wstring LoadUserScript(int projectSeq, int versionSeq, int uiSeq, int resolution, bool* loaded = nullptr);
  // False when the screen's works were needed and could not be loaded.
  bool LoadWorks(int projectSeq, int versionSeq, int uiSeq, int resolution);
  // The same from a stored text already fetched (empty for a screen never
  // saved), so a save reads the service once; the works are cut out of it.
  void TakeWorksFrom(std::wstring& storedXml, int projectSeq, int versionSeq, int uiSeq);

 private:
  CDBManager& m_db;
  WorksTable& m_works;
  std::wstring& m_sectionText;
};
