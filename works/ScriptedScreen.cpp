/*
 * Collects the component IDs of a screen document and the seqs of that screen's live called works,
 * then stands as the current screen through a global pointer while the screen's script is written.
 * Objects nest like a stack: each saves the one before it and puts it back when destroyed.
 * ScriptNamesComponent and ScriptDefinesCalledWork ask whichever is current, and allow everything
 * when none is. BuildScreenScriptSection keeps one alive around the section build.
 */
#include "works/ScriptedScreen.h"

#include "appbase/TextPlaces.h"
#include "works/RecordWorks.h"
#include "works/ScreenComponents.h"
#include "works/WorkSource.h"
#include "works/WorkText.h"
#include "works/WorksTable.h"

namespace {

// Scripts are written on the user-interface thread, one screen at a time.
const ScriptedScreen* g_scripted = nullptr;

}  // namespace

// m_outer keeps the object that was current before, so a nested object hands control back on
// destruction.
ScriptedScreen::ScriptedScreen(const std::wstring& screenXml, const WorksTable& works, int projectSeq,
                               int versionSeq, int uiSeq)
    : m_outer(g_scripted) {
  ForEachScreenComponent(screenXml, [this](const std::wstring&, const std::wstring& id) { m_components.insert(id); });
  // Only works with a real seq (not -1), this screen's three keys, and IsCalledWork are kept,
  // spelled by works::Dec as DefinesCalledWork will compare them.
  for (const WorkRecord& w : works)
    if (w.seq != -1 && w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq &&
        IsCalledWork(w))
      m_calledWorks.insert(works::Dec(w.seq));
  g_scripted = this;
}

ScriptedScreen::~ScriptedScreen() { g_scripted = m_outer; }

bool ScriptNamesComponent(std::wstring_view id) {
  return IsComponentScriptName(id) && (!g_scripted || g_scripted->HoldsComponent(id));
}

bool ScriptDefinesCalledWork(std::wstring_view seq) { return !g_scripted || g_scripted->DefinesCalledWork(seq); }

bool BuildScreenScriptSection(CDBManager& db, std::wstring& xml, int projectSeq, int versionSeq, int uiSeq,
                              const std::wstring& userScript) {
  // The local object makes the screen current only for the length of BuildScriptSection, and it is
  // gone on return.
  const ScriptedScreen scripted(xml, WorksOf(db), projectSeq, versionSeq, uiSeq);
  return RecordWorks(db).BuildScriptSection(xml, projectSeq, versionSeq, uiSeq, userScript);
}
