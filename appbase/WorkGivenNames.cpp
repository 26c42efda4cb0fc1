/*
 * Answers from the action type and the parameter index alone; no work's values are read.
 */
#include "appbase/WorkGivenNames.h"

#include "appbase/DisplayTexts.h"

// param counts from zero: a DB read names its table and column at 1, a set-variable action its
// variable at 0.
bool HoldsGivenNames(int actionType, size_t param) {
  switch (actionType) {
    case WORK_ACTION_DB_INSERT:
    case WORK_ACTION_DB_SELECT:
    case WORK_ACTION_DB_UPDATE:
    case WORK_ACTION_DB_DELETE: return true;
    case WORK_ACTION_DB_GET_DATA:
    case WORK_ACTION_DB_SELECT_DATA: return param == 1;
    case WORK_ACTION_SETGV:
    case WORK_ACTION_SETLV: return param == 0;
    default: return false;
  }
}
