// The repeating list of the phone screen, optionally bound to a data table
// (a board). The component is one row; its cells are the components placed
// in it. The canvas shows the row, viewCount - 1 sample rows below it and
// the cells on top.
#pragma once

#include "components/UIComponent.h"

class CUIList : public CUIComponent {
 public:
  CUIList(int x, int y, int width, int height);
  // The List's own members; the cells are not copied (the paste copies them).
  CUIList(const CUIList& source) = default;
  // The cells go with the List (the base destroys them).
  ~CUIList() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  int cellHeight = 100;  // the height as last recorded by the screen reader and the property rows
  int viewCount = 5;     // rows shown on the phone
  int boardSeq = -1;     // the bound data table; -1 none
  int count = 20;        // records fetched from the table

 private:
  void DrawRows(pellora::gfx::Graphics* graphics, const DrawContext& context);
};
