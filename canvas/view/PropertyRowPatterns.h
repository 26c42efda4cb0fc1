// The row patterns the canvas's property builders repeat: a row named and
// described by string ids, image rows, on/off rows, the font rows and the
// background pair.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/propertypane.h"
#include "platform/wintypes.h"

class CUIComponent;
class CVerraneDoc;

namespace property_row_patterns {

using pellora::ui::PropertyGrid;

std::wstring Text(UINT id);
void AddGroup(PropertyGrid* grid, UINT nameId);
void AddText(PropertyGrid* grid, UINT nameId, const std::wstring& value, UINT descriptionId, BOOL enabled = TRUE);
void AddNumber(PropertyGrid* grid, UINT nameId, int value, UINT descriptionId, BOOL enabled = TRUE);
// Options of the row added last, in this order.
void AddOptions(PropertyGrid* grid, std::initializer_list<std::wstring> options);
// The first row of that name, when there is one.
void EnableRow(PropertyGrid* grid, const std::wstring& name, bool enable);

// The name of the first cached image of that seq: "None" for -1, "" when no
// cached image has it.
std::wstring ImageNameBySeq(int seq);
// A text row with the image's name and the image options: "None", every
// cached image, "(Add Image...)". Nothing while the resource rows are off.
void AddImageRow(PropertyGrid* grid, UINT nameId, int seq, UINT descriptionId);
// While one lives, the image and media rows are left out (or put back): the
// screen's app's lists could not be read, and another app's names would
// bind nothing.
class ResourceRowsOffered {
 public:
  explicit ResourceRowsOffered(bool offered);
  ~ResourceRowsOffered();
  ResourceRowsOffered(const ResourceRowsOffered&) = delete;
  ResourceRowsOffered& operator=(const ResourceRowsOffered&) = delete;
  static bool Now();

 private:
  bool m_previous;
};
// A text row showing "Settings" or "No Settings", with both as options.
void AddSettingsRow(PropertyGrid* grid, UINT nameId, const std::wstring& value, UINT descriptionId);
// "Font Size": the size truncated, options "7" to "49".
void AddFontSizeRow(PropertyGrid* grid, float fontSize);
// "Font Color", typed or picked.
void AddFontColorRow(PropertyGrid* grid, COLORREF color);
// "BackGround Mode" and "BackGround Color"; interlocked, the colour row is
// disabled while the background is transparent.
void AddBackgroundPair(PropertyGrid* grid, const CUIComponent& component, bool interlocked);

// The first selected component of the document's list; without a list,
// an error line under logName and null.
CUIComponent* FirstSelectedComponent(const CVerraneDoc* doc, const char* logName, int line);

}  // namespace property_row_patterns
