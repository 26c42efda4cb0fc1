#include "works/WorkTextCheck.h"

#include "appbase/ServiceText.h"

namespace {

bool AcceptActions(const std::array<WorkAction, WorkRecord::kMaxActions>& actions, int count) {
  for (int k = 0; k < count && k < WorkRecord::kMaxActions; ++k)
    for (const WorkActionParam& param : actions[static_cast<size_t>(k)].params)
      if (!AcceptServiceText(param.value)) return false;
  return true;
}

}  // namespace

bool AcceptWorkTexts(const WorkRecord& work) {
  if (!AcceptServiceTexts({work.name, work.description, work.componentId, work.eventParam1, work.eventParam2}))
    return false;
  for (int k = 0; k < work.ifCount && k < WorkRecord::kMaxConditions; ++k) {
    const WorkCondition& condition = work.conditions[static_cast<size_t>(k)];
    if (!AcceptServiceTexts({condition.firstOperand, condition.secondOperand})) return false;
  }
  return AcceptActions(work.trueActions, work.trueCount) && AcceptActions(work.falseActions, work.falseCount);
}
