// Works that answer a reply rather than a gesture: one onResult function
// per Popup with a branch per button, one api.onResult function per screen
// with a branch per DB action answered; and the text of the DB calls.
#include <algorithm>
#include <map>

#include "appbase/TextPlaces.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "works/ComponentWorks.h"
#include "works/DBActionDefinition.h"
#include "works/RecordWorks.h"
#include "works/ScriptString.h"
#include "works/ScriptedScreen.h"
#include "works/WorkText.h"
#include "xml/ScreenXmlValues.h"

using works::Dec;

namespace {

constexpr int kPopupType = 35;

bool OfScreen(const WorkRecord& w, int projectSeq, int versionSeq, int uiSeq) {
  return w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq;
}

// Visits actions 1..count of the true list, then of the false list.
template <typename Fn>
bool AnyCountedAction(const WorkRecord& w, Fn&& fn) {
  for (int i = 0; i < std::clamp(w.trueCount, 0, WorkRecord::kMaxActions); ++i)
    if (fn(w.trueActions[i])) return true;
  for (int i = 0; i < std::clamp(w.falseCount, 0, WorkRecord::kMaxActions); ++i)
    if (fn(w.falseActions[i])) return true;
  return false;
}

// Visits the select actions of the screen (deleted works included) in
// table order, true actions before false ones, with their numbers; stops
// when fn returns true.
template <typename Fn>
void ForEachSelectAction(const WorksTable& works, const WorkRecord& screen, Fn&& fn) {
  for (const WorkRecord& w : works) {
    if (!OfScreen(w, screen.projectSeq, screen.versionSeq, screen.uiSeq)) continue;
    const bool stop = AnyCountedAction(w, [&](const WorkAction& a) {
      if (a.uiActionType != WORK_ACTION_DB_SELECT) return false;
      DBActionHeadFields head;
      return ReadDBActionHead(a.params[0].value, &head) && fn(ReadXmlInt(head.number), a.params[1].value);
    });
    if (stop) return;
  }
}

// The column parts as the script sends them: read whole, a typed value
// with its ":" and "#"; else each part as split at every separator, of
// which a part short of four fields is none.
std::vector<DBColumnField> ScriptColumnFields(const std::wstring& columns) {
  std::vector<DBColumnField> items;
  if (ReadDBColumns(columns, {}, &items)) return items;
  works::ForEachField(columns, L'#', [&](std::wstring_view item) {
    std::wstring_view f[4];
    size_t count = 0;
    works::ForEachField(item, L':', [&](std::wstring_view field) {
      if (count < 4) f[count] = field;
      ++count;
    });
    if (count < 4) return;
    items.push_back({std::wstring(f[0]), std::wstring(f[1]), std::wstring(f[2]),
                     count == 4 ? std::wstring(f[3]) : std::wstring()});
  });
  return items;
}

// The first-row block of a select reply, with the select's columns.
void AppendSelectBlock(std::wstring& code, const WorkRecord& work, const std::wstring& columns) {
  const std::wstring x = work.useIf == 1 ? L"\t" : L"";
  code += L"\t" + x + L"if (jsonResult.data != undefined)" + L"\r\n\t" + x + L"{\r\n" + L"\t\t" + x +
          L"config.queryData = jsonResult.data[0];\r\n\t";
  // A select whose column parts cannot be read whole sends nothing, and
  // its columns would land in other variables.
  const std::vector<DBColumnField> items = IsDBColumnsReadWhole(columns) ? ScriptColumnFields(columns)
                                                                         : std::vector<DBColumnField>();
  for (const DBColumnField& f : items) {
    const int type = ReadXmlInt(f.sourceType);
    if (f.value.empty() || type == WORK_OPERAND_VALUE || !ScriptCanNameOperand(type, f.value)) continue;
    code += L"\t" + x + RecordWorks::FormatOperand(type, f.value) +
            L" = (jsonResult.data.length > 0) ? jsonResult.data[0]" + works::ScriptMember(f.name) + L" : \"\";" + L"\r\n" + L"\t";
  }
  code += x + L"}\r\n" + L"\r\n";
}

bool AnswersSelect(const WorkRecord& work) {
  return work.uiType == WORK_SOURCE_DB_RESULT && work.eventNumber >= 50 && work.eventNumber <= 99;
}

}  // namespace

void RecordWorks::BuildComponentResultHandlers(std::wstring& body, int projectSeq, int versionSeq, int uiSeq) {
  CStringArray popups;
  for (const WorkRecord& w : m_works)
    if (w.seq != -1 && OfScreen(w, projectSeq, versionSeq, uiSeq) && w.uiType == kPopupType &&
        ScriptNamesComponent(w.componentId) && !StringArrayContains(w.componentId, &popups))
      popups.push_back(w.componentId);
  for (const std::wstring& id : popups) {
    std::wstring branches;
    for (int button = 0; button < 3; ++button) {
      const WorkRecord* w = FindWorkByComponentEvent(id, button, projectSeq, versionSeq, uiSeq);
      if (!w) continue;
      branches += branches.empty() ? L"\t" : L"\telse ";
      branches += L"if (\r\n\t\t\"" + Dec(button) + L"\" == type\r\n\t)\r\n\t{\r\n";
      BuildWorkStatements(branches, *w, 1);
      branches += L"\r\n\t}\r\n";
    }
    body += id + L".onResult = function(type)\r\n{\r\n" + branches + L"}\r\n\r\n";
  }
}

void RecordWorks::BuildApiResultHandler(std::wstring& body, int projectSeq, int versionSeq, int uiSeq) {
  // The branches go straight into the body behind the function's header,
  // which is taken back when no work answers a reply.
  const size_t mark = body.size();
  body += L"api.onResult = function(requestCode, jsonResult)\r\n{\r\n";
  std::wstring& branches = body;
  bool any = false;
  // The columns of each select number, the first action of a number
  // winning, gathered once for all the replies.
  std::map<int, std::wstring> selects;
  WorkRecord screen;
  screen.projectSeq = projectSeq;
  screen.versionSeq = versionSeq;
  screen.uiSeq = uiSeq;
  ForEachSelectAction(m_works, screen, [&](int number, const std::wstring& columns) {
    selects.emplace(number, columns);
    return false;
  });
  for (const WorkRecord& w : m_works) {
    if (w.seq == -1 || !OfScreen(w, projectSeq, versionSeq, uiSeq) || w.uiType != WORK_SOURCE_DB_RESULT) continue;
    branches += any ? L"\telse " : L"\t";
    any = true;
    std::wstring code;
    if (StoresEventValue(w.eventParam1Type, w.eventParam1))
      code = L"\t\t" + FormatOperand(w.eventParam1Type, w.eventParam1) + L" = jsonResult.rcode;\r\n";
    if (AnswersSelect(w)) {
      const auto select = selects.find(w.eventNumber);
      AppendSelectBlock(code, w, select == selects.end() ? std::wstring() : select->second);
    }
    std::wstring message;
    if (StoresEventValue(w.eventParam2Type, w.eventParam2))
      message = L"\t\t" + FormatOperand(w.eventParam2Type, w.eventParam2) + L" = jsonResult.errMsg;\r\n\r\n";
    branches += L"if (\r\n\t\trequestCode == " + Dec(w.eventNumber) + L"\r\n\t)\r\n\t{\r\n" + code + message;
    BuildWorkStatements(branches, w, 1);
    branches += L"\r\n\t}\r\n";
  }
  if (any)
    body += L"}\r\n";
  else
    body.resize(mark);
}

void RecordWorks::BuildSelectResultStatements(std::wstring& code, const WorkRecord& work) {
  if (AnswersSelect(work)) AppendSelectBlock(code, work, FindDbSelectColumns(work));
}

std::wstring RecordWorks::FindDbSelectColumns(const WorkRecord& work) {
  std::wstring found;
  ForEachSelectAction(m_works, work, [&](int number, const std::wstring& columns) {
    if (number != work.eventNumber) return false;
    found = columns;
    return true;
  });
  return found;
}

std::wstring RecordWorks::FormatDbCall(int type, const std::wstring& head, const std::wstring& columns) {
  const wchar_t* name = nullptr;
  switch (type) {
    case WORK_ACTION_DB_INSERT: name = L"insert"; break;
    case WORK_ACTION_DB_SELECT: name = L"select"; break;
    case WORK_ACTION_DB_UPDATE: name = L"update"; break;
    case WORK_ACTION_DB_DELETE: name = L"delete"; break;
    default: return {};
  }
  DBActionHeadFields fields;
  if (!ReadDBActionHead(head, &fields)) return {};
  const std::wstring args = Dec(ReadXmlInt(fields.number)) + L", " + Dec(ReadXmlInt(fields.boardSeq)) + L", ";
  if (type == WORK_ACTION_DB_UPDATE)
    return std::wstring(name) + L"(" + args + FormatDbJson(type, columns, true) + L", " +
           FormatDbJson(type, columns, false) + L")";
  return std::wstring(name) + L"(" + args + FormatDbJson(type, columns, false) + L")";
}

std::wstring RecordWorks::FormatDbJson(int type, const std::wstring& columns, bool conditionsOnly) {
  // A JavaScript string expression: quoted literal parts joined with the
  // operands, which the phone evaluates.
  const bool plain = type == WORK_ACTION_DB_INSERT || type == WORK_ACTION_DB_UPDATE || type == WORK_ACTION_DB_DELETE;
  // Every "'" of the result is written as "&apos;", the operands' too.
  std::wstring e = plain ? L"\"{&apos;data&apos;:[\"" : L"\"{&apos;top&apos;:&apos;1&apos;,&apos;count&apos;:&apos;20&apos;,&apos;data&apos;:[\"";
  const auto appendEscaped = [&e](std::wstring_view text) {
    for (const wchar_t c : text) {
      if (c == L'\'')
        e += L"&apos;";
      else
        e += c;
    }
  };
  bool written = false;
  for (const DBColumnField& item : ScriptColumnFields(columns)) {
    // An empty value is no value: split, its part is short of a field.
    if (item.value.empty()) continue;
    if (type == WORK_ACTION_DB_UPDATE && conditionsOnly && item.condition == L"0") continue;
    if (written) e += L"+\",\"";
    e += L"+";
    e += L"\"{&apos;";
    // The column as the service spelled it, inside the literal part.
    appendEscaped(works::EscapeScriptString(item.name));
    e += L"&apos;:&apos;\"+";
    appendEscaped(FormatOperand(ReadXmlInt(item.sourceType), item.value));
    e += L"+\"&apos;}\"";
    written = true;
  }
  e += L"+\"]}\"";
  return e;
}

int RecordWorks::GetNextDbActionNumber(const std::wstring& typeText) {
  const int type = ParseActionType(typeText);
  int result = GetDbActionBase(type);
  for (const WorkRecord& w : m_works) {  // every screen cached, deleted works too
    AnyCountedAction(w, [&](const WorkAction& a) {
      if (a.uiActionType != type) return false;
      DBActionHeadFields head;
      if (ReadDBActionHead(a.params[0].value, &head)) result = std::max(result, ReadXmlInt(head.number));
      return false;
    });
  }
  return result;
}
