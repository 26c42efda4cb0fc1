// The owner-drawn items of both lists: 64-pixel boxes filled by state and
// kind, with the screen's names, or with a record's group, component,
// description and its before and after values.
#include <algorithm>
#include <cstdio>

#include "appbase/LangString.h"
#include "document/HistoryModel.h"
#include "platform/gfx/ResourceDrawing.h"

namespace {

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Pen;
using pellora::gfx::Rect;
using pellora::gfx::SolidBrush;

// The colours are 0xAARRGGBB with the alpha byte fully opaque; the trailing comments give their
// RGB parts.
constexpr Color kSelectedFill{0xFF3399FF};    // (51, 153, 255)
constexpr Color kScreenFill{0xFFF0F0F0};      // (240, 240, 240)
constexpr Color kCreatedFill{0xFF80FF80};     // (128, 255, 128)
constexpr Color kModifiedFill{0xFFFFFF80};    // (255, 255, 128)
constexpr Color kWhite{0xFFFFFFFF};
constexpr Color kSelectedInner{0xFF0058B0};   // (0, 88, 176)
constexpr Color kInner{0xFF7F7F7F};           // (127, 127, 127)
constexpr Color kText{0xFF000000};

// The frame count of the bitmap strip; frames 2 and 4 of it are drawn on screen items.
constexpr int kStripFrames = 8;

// Fills the item and outlines it, then outlines it again one pixel inside;
// returns the colour of the inner outline.
Color DrawItemBox(Graphics& g, const Rect& rect, bool selected, Color fill) {
  const Color outline = selected ? kSelectedFill : kWhite;
  g.FillRectangle(SolidBrush(selected ? kSelectedFill : fill), rect);
  // The outline covers left .. left + width inclusive, as a GDI rectangle
  // covers left .. right - 1.
  g.DrawRectangle(Pen(outline), {rect.x, rect.y, rect.width - 1, rect.height - 1});
  const Color inner = selected ? kSelectedInner : kInner;
  g.DrawRectangle(Pen(inner), {rect.x + 1, rect.y + 1, rect.width - 3, rect.height - 3});
  return inner;
}

// Black text from (x, y) to the item's right and bottom edges.
int DrawTextAt(Graphics& g, const pellora::gfx::Font& font, const std::wstring& text, int x, int y, const Rect& item) {
  if (text.empty()) return 0;
  pellora::gfx::StringFormat format;
  format.SetWrap(false);
  // The box runs from (x, y) to the item's right and bottom edges. It is clamped at 0, so a start
  // past an edge gives an empty box instead of a negative size.
  const Rect box{x, y, std::max(0, item.x + item.width - x), std::max(0, item.y + item.height - y)};
  g.DrawString(text, font, SolidBrush(kText), box, format);
  int width = 0, height = 0;
  // Returns the unwrapped measured width, which DrawRecordItem uses to place the subject after the
  // group text.
  g.MeasureString(text, font, -1, format, &width, &height);
  return width;
}

}  // namespace

// Pads the group with zeros to as many digits as the counter has. Group 7 with counter 123 gives
// "007". A counter of -1 counts as 0, which is one digit, so group 7 stays "7".
std::wstring HistoryDlg::FormatGroupText(int group, int counter) {
  if (counter == -1) counter = 0;
  const int digits = static_cast<int>(std::to_wstring(counter < 0 ? -counter : counter).size());
  wchar_t text[32];
  // %0*d takes its width from digits. A group with more digits than that is printed in full.
  std::swprintf(text, sizeof text / sizeof text[0], L"%0*d", digits, group);
  return text;
}

void HistoryDlg::DrawScreenItem(Graphics& g, int index, const Rect& rect, bool selected) {
  // An index outside the list draws nothing. A null entry still gets its box and bitmaps but no
  // names.
  if (!m_listScreens.IsValid(index)) return;
  const HistoryScreenEntry* entry = m_listScreens.GetItemData(index).get();
  DrawItemBox(g, rect, selected, kScreenFill);
  pellora::gfx::DrawBitmapStripFrame(&g, kStripFrames, 2, rect.x + 12, rect.y + 12);
  pellora::gfx::DrawBitmapStripFrame(&g, kStripFrames, 4, rect.x + 32, rect.y + 32);
  if (!entry) return;
  DrawTextAt(g, *m_itemFont, entry->versionName, rect.x + 35, rect.y + 16, rect);
  DrawTextAt(g, *m_itemFont, entry->screenName, rect.x + 55, rect.y + 36, rect);
}

void HistoryDlg::DrawRecordItem(Graphics& g, int index, const Rect& rect, bool selected) {
  const HistoryRecord* record = GetListedRecord(index);
  if (!record) return;
  // Created records get the green fill and every other kind gets yellow. A selected item takes the
  // selection fill instead.
  const Color fill = record->kind == HISTORY_CREATED ? kCreatedFill : kModifiedFill;
  const Color inner = DrawItemBox(g, rect, selected, fill);

  const int left = rect.x;
  const int top = rect.y;
  const int right = rect.x + rect.width;
  const int bottom = rect.y + rect.height;
  const int half = (right - left) / 2;
  const Pen line(inner);
  // A rule runs under the header row at 23 pixels. The vertical divider at half runs from 26
  // pixels down to 3 above the bottom and separates the before column from the after column.
  g.DrawLine(line, {left + 3, top + 23}, {right - 3, top + 23});
  g.DrawLine(line, {half, top + 26}, {half, bottom - 3});

  const pellora::gfx::Font& font = *m_itemFont;
  const int groupWidth = DrawTextAt(g, font, FormatGroupText(record->group, m_nGroupCounter), left + 6, top + 6, rect);
  // A componentType of -1 shows a fixed language string in place of an ID; otherwise the ID after
  // the change is shown.
  const std::wstring subject = record->componentType == -1 ? LoadLangString(7069) : record->after.ID;
  DrawTextAt(g, font, subject, left + 6 + groupWidth + 16, top + 6, rect);
  DrawTextAt(g, font, record->description, half + 6, top + 6, rect);
  DrawTextAt(g, font, LoadLangString(7652), left + 6, top + 26, rect);
  DrawTextAt(g, font, LoadLangString(7653), half + 6, top + 26, rect);
  // Only modified records draw a before value, so created records leave the left value blank under
  // its heading.
  if (record->kind == HISTORY_MODIFIED)
    DrawTextAt(g, font, FormatStateValue(record->changeCode, record->before), left + 26, top + 43, rect);
  DrawTextAt(g, font, FormatStateValue(record->changeCode, record->after), half + 26, top + 43, rect);
}
