#include "works/WorkTextCheck.h"

#include "appbase/LangString.h"
#include "appbase/ServiceText.h"
#include "appbase/TypedText.h"

namespace {

// A typed literal is escaped by the editor; every other text is written as
// it stands.
TypedTextPlace OperandPlace(int type) {
  return type == WORK_OPERAND_VALUE ? TypedTextPlace::EscapedLine : TypedTextPlace::VerbatimLine;
}

bool AcceptActions(const std::array<WorkAction, WorkRecord::kMaxActions>& actions, int count) {
  for (int k = 0; k < count && k < WorkRecord::kMaxActions; ++k)
    for (const WorkActionParam& param : actions[static_cast<size_t>(k)].params)
      if (!AcceptTypedText(param.value, OperandPlace(param.type), LoadLangString(9093)) ||
          !AcceptServiceText(param.value))
        return false;
  return true;
}

bool AcceptPlaces(const WorkRecord& work) {
  if (!AcceptTypedText(work.name, TypedTextPlace::VerbatimLine, LoadLangString(7336)) ||
      !AcceptTypedText(work.description, TypedTextPlace::VerbatimLines, LoadLangString(7337)))
    return false;
  for (const std::wstring* param : {&work.eventParam1, &work.eventParam2})
    if (!AcceptTypedText(*param, TypedTextPlace::VerbatimLine, LoadLangString(9091))) return false;
  for (int k = 0; k < work.ifCount && k < WorkRecord::kMaxConditions; ++k) {
    const WorkCondition& condition = work.conditions[static_cast<size_t>(k)];
    if (!AcceptTypedText(condition.firstOperand, OperandPlace(condition.firstOperandType), LoadLangString(9092)) ||
        !AcceptTypedText(condition.secondOperand, OperandPlace(condition.secondOperandType), LoadLangString(9092)))
      return false;
  }
  return true;
}

}  // namespace

bool AcceptWorkTexts(const WorkRecord& work) {
  if (!AcceptPlaces(work)) return false;
  if (!AcceptServiceTexts({work.name, work.description, work.componentId, work.eventParam1, work.eventParam2}))
    return false;
  for (int k = 0; k < work.ifCount && k < WorkRecord::kMaxConditions; ++k) {
    const WorkCondition& condition = work.conditions[static_cast<size_t>(k)];
    if (!AcceptServiceTexts({condition.firstOperand, condition.secondOperand})) return false;
  }
  return AcceptActions(work.trueActions, work.trueCount) && AcceptActions(work.falseActions, work.falseCount);
}
