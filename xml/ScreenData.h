// What the screen XML reads and writes of an open screen: its size, its own
// properties, its local variables and its components. The screen document
// holds these as its own members (it derives from this), so the reader and
// the writer work on the screen they are given, never on whichever one is
// active.
#pragma once

#include <vector>

#include "platform/wintypes.h"

class CDynamicValue;
class CUIComponentList;

class CScreenData {
 public:
  CScreenData() = default;
  // Frees the local variables and the component list.
  virtual ~CScreenData();
  CScreenData(const CScreenData&) = delete;
  CScreenData& operator=(const CScreenData&) = delete;

  std::vector<CDynamicValue*> m_arrLocalVariables;  // owned
  // The app the screen belongs to: its pictures come from that app's image
  // list. 0 until the screen is given its identity.
  int m_nProjectSeq = 0;
  int m_nWidth = 0;   // the size of the screen's resolution, design pixels
  int m_nHeight = 0;
  COLORREF m_crBackground = 0xFFFFFF;
  BOOL m_bFullScreen = 0;
  // This screen's size over the stored one, set by every load.
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  CUIComponentList* m_pComponentList = nullptr;  // owned; may be null
};
