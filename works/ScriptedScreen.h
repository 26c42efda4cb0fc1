// While a screen's script is written, what the screen defines on the phone
// besides the runtime's objects: its components, each a global named by
// its ID, and the functions of its works that other works call. There a
// name the screen does not define is not defined at all: a statement that
// names it throws and stops every handler written after it, so the script
// names nothing else. A work whose component is gone stays in the works
// table and in the works section; its handler comes back once a component
// has its ID again.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

class CDBManager;
class WorksTable;

class ScriptedScreen {
 public:
  // The components of the screen document and the live works of the
  // screen's keys that other works call; in force while it lives.
  ScriptedScreen(const std::wstring& screenXml, const WorksTable& works, int projectSeq, int versionSeq, int uiSeq);
  ~ScriptedScreen();
  ScriptedScreen(const ScriptedScreen&) = delete;
  ScriptedScreen& operator=(const ScriptedScreen&) = delete;

  bool HoldsComponent(std::wstring_view id) const { return m_components.count(std::wstring(id)) != 0; }
  bool DefinesCalledWork(std::wstring_view seq) const { return m_calledWorks.count(std::wstring(seq)) != 0; }

 private:
  std::unordered_set<std::wstring> m_components;
  std::unordered_set<std::wstring> m_calledWorks;  // their seqs as the function names spell them
  const ScriptedScreen* m_outer;
};

// Whether the script being written may name a component by this ID: an ID
// it can write handlers for (IsComponentScriptName) that the screen being
// written holds. Outside a screen's script, every such ID.
bool ScriptNamesComponent(std::wstring_view id);
// Whether the script being written defines "Work<seq>", seq as a CALLBYWORK
// action stores it: a live called work of the screen being written has that
// seq. Outside a screen's script, every seq.
bool ScriptDefinesCalledWork(std::wstring_view seq);

// The SCRIPT section of a screen document (RecordWorks::BuildScriptSection)
// naming only what that document defines.
bool BuildScreenScriptSection(CDBManager& db, std::wstring& xml, int projectSeq, int versionSeq, int uiSeq,
                              const std::wstring& userScript);
