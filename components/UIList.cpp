#include "components/UIList.h"

#include <algorithm>
#include <climits>

#include "components/ComponentDrawing.h"
#include "platform/gfx/Clip.h"
#include "platform/gfx/ResourceImage.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Rect;

namespace {

constexpr int kSampleRowBitmap = 370;
constexpr std::uint32_t kSeparatorRgb = 0xCACACA;
// Spans inside this are drawn as they are; a longer one (a viewCount from a
// stored screen may be anything) is cut to what the clip shows.
constexpr long long kPlainLimit = 1LL << 20;

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The rectangle from top reaching length down, cut to a little more than the
// clip when it would leave the range drawn as it is. Empty when nothing of
// it can be seen.
Rect RowsRect(int left, int width, long long top, long long length, const Rect& clip) {
  long long bottom = top + length;
  if (top < -kPlainLimit || bottom > kPlainLimit) {
    top = std::max(top, static_cast<long long>(clip.y) - 2);
    bottom = std::min(bottom, static_cast<long long>(clip.y) + clip.height + 2);
  }
  if (bottom < top) return Rect{left, 0, width, -1};
  return Rect{left, static_cast<int>(top), width, static_cast<int>(bottom - top)};
}

}  // namespace

CUIList::CUIList(int x, int y, int width, int height) : CUIComponent(x, y, width, height) {
  SetKindAndMinimumSize(*this, UI_LIST, 150, 15);
  BackgroundMode = 0;
}

void CUIList::Draw(Graphics* graphics, const DrawContext* context) {
  bool closed = DrawInFrame(*this, graphics, context, "CUIList::Draw",
                            [&](const DrawContext& c) { DrawRows(graphics, c); });
  // The cells lie on top of their List, in the order of the cells.
  if (!closed) return;
  for (CUIComponent* cell : children) {
    if (cell) cell->Draw(graphics, context);
  }
}

void CUIList::DrawRows(Graphics* graphics, const DrawContext& c) {
  const Rect edges = ZoomedEdgeRect(c), rect = ZoomedRect(c);
  const long long rows = viewCount;
  const Rect clip = pellora::gfx::GetClipBounds(*graphics);

  if (ImageSeq < 1 || !image) {
    if (rows >= 1) {
      Color fill = Color::FromColorRef(BackgroundColor, BackgroundMode == 1 ? 0 : 255);
      graphics->FillRectangle(pellora::gfx::SolidBrush(fill),
                              RowsRect(edges.x, edges.width, edges.y, rows * edges.height, clip));
    }
  } else if (rows >= 1 && rect.height > 0) {
    // The picture stretched over all rows; of a very long span only the
    // slice that the clip shows.
    const long long total = rows * rect.height;
    const Rect shown = RowsRect(rect.x, rect.width, rect.y, total, clip);
    pellora::gfx::Status status = pellora::gfx::Status::Ok;
    if (shown.height > 0 && shown.y == rect.y && shown.height == total) {
      status = DrawImageStretched(graphics, image.get(), Rect{rect.x, rect.y, rect.width, static_cast<int>(total)});
    } else if (shown.height > 0) {
      const long long pictureHeight = image->GetHeight();
      long long top = FloorDiv((shown.y - rect.y) * pictureHeight, total);
      long long bottom = FloorDiv((static_cast<long long>(shown.y) + shown.height - rect.y) * pictureHeight, total) + 1;
      top = std::clamp(top, 0LL, pictureHeight - 1);
      bottom = std::clamp(bottom, top + 1, pictureHeight);
      status = graphics->DrawImage(*image, shown,
                                   Rect{0, static_cast<int>(top), image->GetWidth(), static_cast<int>(bottom - top)});
    }
    if (status != pellora::gfx::Status::Ok) LogDrawImageFailed("CUIList::Draw");
  }

  pellora::gfx::Pen separator(Color((static_cast<std::uint32_t>(alpha & 0xFF) << 24) | kSeparatorRgb), 1.0f);
  if (rows > 1) {
    // Only the rows that reach into the clip: a count of any size costs no
    // more than the rows that can be seen.
    long long first = 1, last = 1;
    if (rect.height > 0) {
      first = std::max(1LL, FloorDiv(static_cast<long long>(clip.y) - 1 - rect.y, rect.height));
      last = std::min(rows - 1, FloorDiv(static_cast<long long>(clip.y) + clip.height + 1 - rect.y, rect.height));
    }
    const pellora::gfx::Image* sample = pellora::gfx::GetResourceImage("BITMAP", kSampleRowBitmap);
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(rect.x) + rect.width, INT_MAX));
    for (long long i = first; i <= last; ++i) {
      const long long rowTop = rect.y + i * rect.height;
      if (rowTop < -kPlainLimit || rowTop > kPlainLimit) continue;  // out of sight
      const int top = static_cast<int>(rowTop);
      // The sample row first: it is opaque and would hide its separator.
      if ((ImageSeq < 1 || !image) && sample && rect.height > 0 && rect.height <= kPlainLimit)
        graphics->DrawImage(*sample, Rect{rect.x, top, rect.width, rect.height});
      graphics->DrawLine(separator, {rect.x, top}, {right, top});
    }
  }

  if (rows >= 1 && pen) graphics->DrawRectangle(*pen, RowsRect(edges.x, edges.width, edges.y, rows * edges.height, clip));
  DrawCaption(graphics, ID, rect);
}
