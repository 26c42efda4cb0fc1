// One work as JavaScript for the phone-side runtime: the function that the
// runtime calls for the event, and the work's statements inside it.
#include <algorithm>

#include "appbase/TextPlaces.h"
#include "server/DBManager.h"
#include "works/ComponentWorks.h"
#include "works/DBActionDefinition.h"
#include "works/RecordWorks.h"
#include "works/ScriptString.h"
#include "works/ScriptedScreen.h"
#include "works/UnreadDbDefinitions.h"
#include "works/WorkSource.h"
#include "works/WorkText.h"
#include "xml/ScreenXmlValues.h"

using works::Dec;
using works::ScriptMember;

namespace {

// The handler headers of component events, by slot.
constexpr const wchar_t* ComponentEventHandlerTable[7] = {
    L"onClick = function(data)",
    L"onItemSelected = function(itemText, itemData)",
    L"onItemSelected = function(itemText, itemData)",
    L"onCheckedChange = function()",
    L"onResult = function(type)",
    L"onItemClick = function(data)",
    L"onItemLongClick = function(data)",
};

constexpr int kPopupType = 35;
constexpr int kListType = 27;

// The header slot of a component kind's event; -1 when the kind or the
// event has no handler of its own.
int HandlerSlot(int uiType, int eventNumber) {
  switch (uiType) {
    case 0: case 1: case 2: case 9:  // Button, ToggleButton, ImageButton, BadgeButton
      return eventNumber == 0 ? 0 : -1;
    case 31: return eventNumber == 0 ? 1 : -1;  // SelectBox
    case 32: return eventNumber == 0 ? 2 : -1;  // Radio
    case 33: return eventNumber == 0 ? 3 : -1;  // CheckBox
    case kListType: return eventNumber == 0 || eventNumber == 1 ? 5 + eventNumber : -1;
    default: return -1;
  }
}

std::wstring ComponentHeader(const WorkRecord& work, int slot) {
  return work.componentId + L"." + ComponentEventHandlerTable[slot];
}

const wchar_t* OperatorText(int op) {
  static constexpr const wchar_t* kTexts[] = {L"<", L"<=", L">", L">=", L"==", L"!="};
  return op >= 0 && op < 6 ? kTexts[op] : L"";
}

// The statement of one action into out (empty for an empty line); false
// when the slot writes no line at all.
bool ActionStatement(const WorkAction& a, std::wstring& out) {
  const std::wstring& v1 = a.params[0].value;
  const std::wstring& v2 = a.params[1].value;
  const int t1 = a.params[0].type;
  const int t2 = a.params[1].type;
  out.clear();
  if (!ScriptCanNameAction(a)) return false;
  switch (a.uiActionType) {
    case WORK_ACTION_NONE: return false;
    case WORK_ACTION_PAGEMOVE:
      if (v1 == L"-1") return false;
      out = L"page.move(" + Dec(ReadXmlInt(v1)) + L");";
      return true;
    case WORK_ACTION_CALL: out = L"app.call(" + Dec(t1) + L", " + RecordWorks::FormatOperand(t2, v2) + L");"; return true;
    case WORK_ACTION_EXITAPP: out = L"app.exit();"; return true;
    case WORK_ACTION_REFRESH: out = L"app.refresh();"; return true;
    case WORK_ACTION_ALBUM: out = L"app.album();"; return true;
    case WORK_ACTION_CAMERA: out = L"app.camera();"; return true;
    case WORK_ACTION_SETGV:
      if (v1.empty()) return false;
      out = L"config" + ScriptMember(v1) + L" = " + RecordWorks::FormatOperand(t2, v2) + L";";
      return true;
    case WORK_ACTION_SETLV:
      if (v1.empty()) return false;
      out = L"page" + ScriptMember(v1) + L" = " + RecordWorks::FormatOperand(t2, v2) + L";";
      return true;
    case WORK_ACTION_URL: out = L"app.url(" + RecordWorks::FormatOperand(t1, v1) + L");"; return true;
    case WORK_ACTION_CALLBYWORK:
      // A call of a function the screen does not define would throw.
      if (v1 == L"-1" || !ScriptDefinesCalledWork(v1)) return false;
      out = L"Work" + v1 + L"(data);";
      return true;
    case WORK_ACTION_SETPROPERTY:
      if (v1.empty()) return false;
      out = v1 + L" = " + RecordWorks::FormatOperand(t2, v2) + L";";
      return true;
    case WORK_ACTION_POPUP: out = v1 + L".show();"; return true;
    case WORK_ACTION_URL_MOVE:
      if (v1.empty()) return false;
      out = v1 + L".loadUrl(" + RecordWorks::FormatOperand(t2, v2) + L");";
      return true;
    case WORK_ACTION_AUDIO_CONTROL:
    case WORK_ACTION_VIDEO_CONTROL:
      if (v1.empty()) return false;
      out = v1 + L"." + RecordWorks::GetMediaCommand(t2) + L";";
      return true;
    case WORK_ACTION_RADIO_GET_DATA:
      if (v1.empty()) return false;
      out = RecordWorks::FormatOperand(t2, v2) + L" = " + v1 + L".checkName;";
      return true;
    case WORK_ACTION_RADIO_GET_VALUE:
      if (v1.empty()) return false;
      out = RecordWorks::FormatOperand(t2, v2) + L" = " + v1 + L".checkValue;";
      return true;
    case WORK_ACTION_DB_INSERT:
    case WORK_ACTION_DB_SELECT:
    case WORK_ACTION_DB_UPDATE:
    case WORK_ACTION_DB_DELETE:
      // Without a head the line stays, empty; so it does when a column's
      // name splits its part, which would send a value to another column.
      if (v1.find(L'#') != std::wstring::npos && !IsDbDefinitionUnread(a))
        out = L"api." + RecordWorks::FormatDbCall(a.uiActionType, v1, v2) + L";";
      return true;
    case WORK_ACTION_DB_GET_DATA:
    case WORK_ACTION_DB_SELECT_DATA: {
      // A read whose table or column holds "#" would read another column.
      DBReadSource source;
      if (!ReadDBReadSource(v2, &source)) return true;
      const std::wstring target = RecordWorks::FormatOperand(t1, v1);
      if (a.uiActionType == WORK_ACTION_DB_GET_DATA)
        out = target + L" = data" + ScriptMember(source.column) + L";";
      else
        out = L"if (config.queryData != undefined) " + target + L" = config.queryData" + ScriptMember(source.column) + L";";
      return true;
    }
    default:
      return true;  // an unknown type keeps an empty line
  }
}

// A condition on a component the script cannot name cannot be judged.
bool ScriptCanNameConditions(const WorkRecord& work) {
  return std::all_of(work.conditions.begin(), work.conditions.end(), [](const WorkCondition& c) {
    return c.useStatement != 1 || (ScriptCanNameOperand(c.firstOperandType, c.firstOperand) &&
                                   ScriptCanNameOperand(c.secondOperandType, c.secondOperand));
  });
}

// Appends a line per action; every slot is visited, whatever the count says.
void AppendActions(std::wstring& lines, const WorkRecord& work,
                   const std::array<WorkAction, WorkRecord::kMaxActions>& actions) {
  const wchar_t* indent = work.useIf == 1 ? L"\t\t" : L"\t";
  std::wstring statement;
  for (const WorkAction& a : actions) {
    if (!ActionStatement(a, statement)) continue;
    lines += indent;
    lines += statement;
    lines += L"\r\n";
  }
}

std::wstring FormatActions(const WorkRecord& work, const std::array<WorkAction, WorkRecord::kMaxActions>& actions) {
  std::wstring lines;
  AppendActions(lines, work, actions);
  return lines;
}

}  // namespace

std::wstring RecordWorks::FormatOperand(int type, const std::wstring& text) {
  if (text.empty()) return L"\"\"";
  switch (type) {
    // A variable named past the editor's rule is still named as it stands.
    case WORK_OPERAND_GLOBAL: return L"config" + ScriptMember(text);
    case WORK_OPERAND_LOCAL: return L"page" + ScriptMember(text);
    case WORK_OPERAND_COMPONENT: return text;
    // The phone reads the literal as the works have always written it.
    case WORK_OPERAND_VALUE: return works::QuoteScriptLiteral(text);
    default: return {};
  }
}

std::wstring RecordWorks::GetMediaCommand(int command) {
  switch (command) {
    case 0: return L"play()";
    case 1: return L"resume()";
    case 2: return L"pause()";
    case 3: return L"stop()";
    default: return {};
  }
}

std::wstring RecordWorks::FormatComparison(int kind, const std::wstring& first, const std::wstring& second) {
  switch (kind) {
    case 0: return L"Number(" + first + L")";
    case 1: return L"String(" + first + L")";
    case 2: return first + L".indexOf(" + second + L", 0) != -1";
    default: return {};
  }
}

std::wstring RecordWorks::FormatCondition(const WorkCondition& condition) {
  const std::wstring a = FormatOperand(condition.firstOperandType, condition.firstOperand);
  const std::wstring b = FormatOperand(condition.secondOperandType, condition.secondOperand);
  const int op = condition.type;
  if (op >= WORK_OP_LESS && op <= WORK_OP_GREATER_EQUAL)
    return FormatComparison(0, a, L"") + L" " + OperatorText(op) + L" " + FormatComparison(0, b, L"");
  if (op == WORK_OP_EQUAL || op == WORK_OP_NOT_EQUAL)
    return FormatComparison(1, a, L"") + L" " + OperatorText(op) + L" " + FormatComparison(1, b, L"");
  if (op == WORK_OP_INCLUDE) return FormatComparison(2, a, b);
  return {};
}

std::wstring RecordWorks::FormatTrueActions(const WorkRecord& work) { return FormatActions(work, work.trueActions); }
std::wstring RecordWorks::FormatFalseActions(const WorkRecord& work) { return FormatActions(work, work.falseActions); }

void RecordWorks::BuildWorkStatements(std::wstring& target, const WorkRecord& work, int depth) {
  // Unindented statements go straight where they belong.
  std::wstring indented;
  std::wstring& text = depth > 0 ? indented : target;
  if (work.useIf == 0) {
    AppendActions(text, work, work.trueActions);
  } else if (ScriptCanNameConditions(work)) {  // else neither branch runs
    text += L"\tif (\r\n\t\t";
    for (int i = 0; i < WorkRecord::kMaxConditions; ++i) {
      if (work.conditions[i].useStatement != 1) continue;
      text += FormatCondition(work.conditions[i]);
      if (i < work.ifCount - 1) text += L"\r\n\t\t&& ";
    }
    text += L"\r\n\t)\r\n\t{\r\n";
    AppendActions(text, work, work.trueActions);
    text += L"\t}\r\n\telse\r\n\t{\r\n";
    AppendActions(text, work, work.falseActions);
    text += L"\t}\r\n";
  }
  if (depth <= 0) return;
  IndentText(indented, L"\r\n", depth);
  target += indented;
}

std::wstring RecordWorks::BuildComponentHandlerBlock(const WorkRecord& work) {
  const int slot = HandlerSlot(work.uiType, work.eventNumber);
  if (slot < 0 || !ScriptNamesComponent(work.componentId)) return {};
  std::wstring block = ComponentHeader(work, slot) + L"\r\n{\r\n";
  if (slot == 1 || slot == 2) {
    // The item's text and data go into the chosen variables; the empty
    // line after them stands either way.
    if (StoresEventValue(work.eventParam1Type, work.eventParam1))
      block += L"\t" + FormatOperand(work.eventParam1Type, work.eventParam1) + L" = itemText;\r\n";
    if (StoresEventValue(work.eventParam2Type, work.eventParam2))
      block += L"\t" + FormatOperand(work.eventParam2Type, work.eventParam2) + L" = itemData;\r\n";
    block += L"\r\n";
  }
  BuildWorkStatements(block, work, 0);
  return block + L"}\r\n";
}

void RecordWorks::BuildWorkFunction(std::wstring& body, const WorkRecord& work) {
  // Appended where it goes: the body is the whole document being built.
  if (IsScreenEventWork(work)) {
    body += L"page.";
    body += work.componentId;
    body += L" = function()\r\n{\r\n";
  } else if (IsCalledWork(work)) {
    body += L"Work";
    body += Dec(work.seq);
    body += L" = function(data)\r\n{\r\n";
  } else {
    // Popup and DB-result works belong to the result handlers.
    const std::wstring block = BuildComponentHandlerBlock(work);
    if (!block.empty()) {
      body += block;
      body += L"\r\n";
    }
    return;
  }
  BuildWorkStatements(body, work, 0);
  body += L"}\r\n\r\n";
}

std::wstring RecordWorks::GetWorkFunctionName(const WorkRecord& work) {
  if (IsScreenEventWork(work)) return L"page." + work.componentId + L" = function()";
  if (IsCalledWork(work)) return L"Work" + Dec(work.seq) + L" = function(data)";
  if (work.uiType == WORK_SOURCE_DB_RESULT) return L"requestCode == " + Dec(work.eventNumber);
  if (work.uiType == kPopupType) return ComponentHeader(work, 4);
  if (work.uiType == kListType) {
    const int slot = HandlerSlot(work.uiType, work.eventNumber);
    return slot < 0 ? std::wstring() : ComponentHeader(work, slot);
  }
  // The other kinds name their one handler whatever the stored event.
  const int slot = HandlerSlot(work.uiType, 0);
  return slot < 0 ? std::wstring() : ComponentHeader(work, slot);
}
