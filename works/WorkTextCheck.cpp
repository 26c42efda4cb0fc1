#include "works/WorkTextCheck.h"

#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "appbase/WorkGivenNames.h"

namespace {

// A typed literal is escaped by the editor and by the script; every other
// text is written as it stands.
TextPlace OperandPlace(int type) { return type == WORK_OPERAND_VALUE ? TextPlace::WorksLiteral : TextPlace::WorksText; }

// A name given outside the works is never refused; a DB action's own
// texts were judged by its editor.
TextPlace ParamPlace(const WorkAction& action, size_t k) {
  if (HoldsGivenNames(action.uiActionType, k)) return TextPlace::ServiceName;
  return OperandPlace(action.params[k].type);
}

bool AcceptActions(const std::array<WorkAction, WorkRecord::kMaxActions>& actions, int count) {
  for (int k = 0; k < count && k < WorkRecord::kMaxActions; ++k) {
    const WorkAction& action = actions[static_cast<size_t>(k)];
    for (size_t p = 0; p < action.params.size(); ++p)
      if (!AcceptText(action.params[p].value, ParamPlace(action, p), LoadLangString(9093))) return false;
  }
  return true;
}

}  // namespace

bool AcceptWorkTexts(const WorkRecord& work) {
  if (!AcceptText(work.name, TextPlace::WorksText, LoadLangString(7336)) ||
      !AcceptText(work.description, TextPlace::WorksTextLines, LoadLangString(7337)) ||
      !AcceptText(work.componentId, TextPlace::ServiceText, LoadLangString(7338)))
    return false;
  for (const std::wstring* param : {&work.eventParam1, &work.eventParam2})
    if (!AcceptText(*param, TextPlace::WorksText, LoadLangString(9091))) return false;
  for (int k = 0; k < work.ifCount && k < WorkRecord::kMaxConditions; ++k) {
    const WorkCondition& condition = work.conditions[static_cast<size_t>(k)];
    if (!AcceptText(condition.firstOperand, OperandPlace(condition.firstOperandType), LoadLangString(9092)) ||
        !AcceptText(condition.secondOperand, OperandPlace(condition.secondOperandType), LoadLangString(9092)))
      return false;
  }
  return AcceptActions(work.trueActions, work.trueCount) && AcceptActions(work.falseActions, work.falseCount);
}
