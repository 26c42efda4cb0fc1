/*
 * Implements the select box, the radio group and the check box. Each constructor sets the kind and
 * a minimum size, and FillValue on the two item lists refills items from list rows. Each Draw does
 * its work in a lambda that DrawInFrame calls with a DrawContext, and the rectangle comes from
 * ZoomedRect. The select box loads its own image members through the base's static LoadImageBySeq.
 * The radio group turns checkId into an index and lays its items out in fixed-height rows from the
 * top. The check box hands its box and caption to a shared helper.
 */
#include "components/UIChoices.h"

#include <algorithm>
#include <cmath>

#include "components/ComponentDrawing.h"
#include "platform/gfx/Clip.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Rect;

namespace {

// Passed as bitmapId to DrawDefaultBitmap, which looks it up as a BITMAP resource.
constexpr int kSelectBoxFace = 366;
constexpr Color kOpaqueWhite{0xFFFFFFFF};
constexpr Color kSelectFrame{0xFF7F9DD1};
constexpr Color kRadioRing{0xFF606060};
constexpr Color kRadioDot{0xFF3070C0};

}  // namespace

CUISelectBox::CUISelectBox(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_SELECTBOX, 30, 30);
}

void CUISelectBox::FillValue(const ListControlRows* rows) { FillChoiceItems(items, rows, "CUISelectBox::FillValue"); }

void CUISelectBox::SetImageNumber(int seq, int projectSeq) {
  // Hands over the select box's own ImageSeq, image and sizes, so the base's members of the same
  // names are never touched. For example, seq 0 leaves ImageSeq at -1 and image empty.
  LoadImageBySeq(seq, projectSeq, ImageSeq, image, imageWidth, imageHeight, "CUISelectBox::SetImageNumber");
}

void CUISelectBox::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUISelectBox::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    // A seq without a loaded picture draws the stock face.
    if (ImageSeq < 1 || !image) {
      // ImageSeq 1 or more with no image happens when the app's image list was not held at load
      // time, because LoadImageBySeq keeps the seq in that case.
      DrawDefaultBitmap(graphics, &c, kSelectBoxFace);
      pellora::gfx::Pen frame(kSelectFrame, 2.0f);
      // The frame pen is a local one, so its dash is set here from Visible. A hidden box (Visible
      // 0) gets a dashed frame.
      if (Visible == 0) frame.SetDashStyle(pellora::gfx::DashStyle::Dash);
      graphics->DrawRectangle(frame, rect);
    } else {
      DrawPicture(graphics, image.get(), rect, "CUISelectBox::Draw");
    }
    // The caption here is the ID, drawn over whichever face was chosen.
    DrawCaption(graphics, ID, rect);
  });
}

CUIRadio::CUIRadio(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_RADIO, 30, 30);
}

void CUIRadio::FillValue(const ListControlRows* rows) { FillChoiceItems(items, rows, "CUIRadio::FillValue"); }

int CUIRadio::GetCheckedIndex() const {
  // Decimal digits only, as the item editor writes it ("%d").
  if (checkId.empty() || checkId.size() > 9) return -1;
  // Since at most nine digits reach the loop, index*10 cannot overflow int; 999999999 is the
  // largest value accepted.
  int index = 0;
  for (wchar_t ch : checkId) {
    // A sign or space is refused, so the default "-1" yields -1. With three items, "2" gives 2,
    // while "3" passes the loop and gives -1 at the last test.
    if (ch < L'0' || ch > L'9') return -1;
    index = index * 10 + (ch - L'0');
  }
  return index < static_cast<int>(items.size()) ? index : -1;
}

void CUIRadio::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUIRadio::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    graphics->FillRectangle(pellora::gfx::SolidBrush(kOpaqueWhite), rect);
    if (pen) graphics->DrawRectangle(*pen, ShrinkRect(rect, 1, 0));
    // One row per item from the top, the checked one marked, as far as the
    // box (and the clip) reach; the font is not zoomed, so neither are rows.
    const int rowHeight = std::max(12, static_cast<int>(std::lround(FontSize * 1.5f)));
    // With rows of 24, the ring is 24*3/5 = 14 and the inset is 24/4 = 6.
    const int ring = rowHeight * 3 / 5, inset = rowHeight / 4;
    const Rect clip = pellora::gfx::GetClipBounds(*graphics);
    // bottom and clipBottom are held in 64 bits, so a y near INT_MAX plus a height cannot
    // overflow.
    const long long bottom = static_cast<long long>(rect.y) + rect.height;
    const long long clipBottom = static_cast<long long>(clip.y) + clip.height;
    pellora::gfx::StringFormat format;
    format.SetLineAlignment(pellora::gfx::StringAlignment::Center);
    format.SetWrap(false);
    format.SetTrimming(pellora::gfx::StringTrimming::EllipsisCharacter);
    pellora::gfx::Pen ringPen(kRadioRing, 1.0f);
    const int checked = GetCheckedIndex();
    long long used = 0;
    // Stops at the first row that would pass the box's bottom or that starts below the clip. For
    // example, with rect.y 0, height 60 and rows of 24, two rows are drawn, because the third
    // would end at 72.
    for (size_t i = 0; i < items.size() && rect.y + used + rowHeight <= bottom && rect.y + used < clipBottom;
         ++i, used += rowHeight) {
      const int top = static_cast<int>(rect.y + used);
      // Centres the ring in its row. With rows of 24 and a ring of 14, it sits 5 below the row's
      // top.
      const Rect ringRect{rect.x + inset, top + (rowHeight - ring) / 2, ring, ring};
      graphics->DrawEllipse(ringPen, ringRect);
      if (static_cast<int>(i) == checked) {
        // Half the ring, but never under 2. A ring of 14 gives a dot of 7, offset (14-7)/2 = 3
        // inside the ring.
        const int dot = std::max(2, ring / 2);
        graphics->FillEllipse(pellora::gfx::SolidBrush(kRadioDot),
                              Rect{ringRect.x + (ring - dot) / 2, ringRect.y + (ring - dot) / 2, dot, dot});
      }
      const int textLeft = ringRect.x + ring + inset;
      // A null item, font or brush skips only the text; the ring and the dot are still drawn.
      if (items[i] && font && brush)
        graphics->DrawString(items[i]->GetName(), *font, *brush,
                             Rect{textLeft, top, rect.x + rect.width - textLeft - inset, rowHeight}, format);
    }
    // The ID in what the items leave.
    const int rest = static_cast<int>(std::min<long long>(used, rect.height));
    DrawCaption(graphics, ID, Rect{rect.x, rect.y + rest, rect.width, rect.height - rest});
  });
}

CUICheckBox::CUICheckBox(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_CHECKBOX, 15, 15);
}

void CUICheckBox::Draw(Graphics* graphics, const DrawContext* context) {
  DrawInFrame(*this, graphics, context, "CUICheckBox::Draw", [&](const DrawContext& c) {
    const Rect rect = ZoomedRect(c);
    // The check box's caption is Text, whereas the select box and the radio group show their ID.
    DrawBoxWithCaption(*this, graphics, rect, kOpaqueWhite, ShrinkRect(rect, 1, 0), Text);
  });
}
