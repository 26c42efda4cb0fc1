/*
 * Destroys each owned local variable, then the component list.
 */
#include "xml/ScreenData.h"

#include "components/UIComponentList.h"
#include "xml/DynamicValue.h"

CScreenData::~CScreenData() {
  for (CDynamicValue* variable : m_arrLocalVariables) delete variable;
  delete m_pComponentList;
}
