/*
 * Implements the base that every component shares: construction and copying with drawing objects
 * of its own, hit testing and handle resizing in 64-bit arithmetic saturated back to int, loading
 * a picture by image seq, the drawing helpers, and the owned tree of List cells. OnPrepareDraw
 * translates by the context origin and OnDisposeDraw translates back, then draws the lock and
 * board marks with the origin added by hand, so the two calls must pair. Removing or reordering
 * cells bumps the same rename counter as SetID, so listings of IDs can tell they are stale.
 */
#include "components/UIComponent.h"

#include <algorithm>
#include <limits>

#include "components/ComponentImageSource.h"
#include "components/UIComponentList.h"
#include "components/ZOrderMoves.h"
#include "platform/codepage.h"
#include "platform/gfx/ResourceImage.h"
#include "platform/log.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Rect;

namespace {

// Magenta is the transparent colour of the stock bitmaps.
constexpr Color kBitmapColorKey{0xFFFF00FF};
// Passed with "PNG" to DrawPngStretched for the padlock mark, and the next one for the board mark,
// both in OnDisposeDraw.
constexpr int kPadlockPng = 392;
constexpr int kBoardPng = 391;

// Log lines take char strings, so wide IDs are converted before printing.
std::string Utf8(const std::wstring& text) { return pellora::codepage::WideToUtf8(text); }

// Clamps to the int range. For example, 3000000000 becomes 2147483647.
int SaturateToInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

CUIComponent::CUIComponent(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {
  // Must come first, because logFont reads its face name back from the new font. lfHeight is
  // FontSize truncated, so 16 by default.
  CreateDrawingObjects();
  logFont.lfFaceName = font->GetFamily();
  logFont.lfHeight = static_cast<int>(FontSize);
}

// font, brush, stringFormat and pen are not copied. CreateDrawingObjects rebuilds them from the
// copied FontSize, fontColorArgb and penColor, so the copy shares none of them, while image, a
// shared_ptr, points to the same picture.
CUIComponent::CUIComponent(const CUIComponent& source)
    : x(source.x),
      y(source.y),
      width(source.width),
      height(source.height),
      minWidth(source.minWidth),
      minHeight(source.minHeight),
      Text(source.Text),
      dragOffsetX(source.dragOffsetX),
      dragOffsetY(source.dragOffsetY),
      type(source.type),
      Visible(source.Visible),
      Enable(source.Enable),
      alpha(source.alpha),
      logFont(source.logFont),
      fontColorArgb(source.fontColorArgb),
      FontColor(source.FontColor),
      BackgroundColor(source.BackgroundColor),
      HorizontalTextAlign(source.HorizontalTextAlign),
      VerticalTextAlign(source.VerticalTextAlign),
      FontSize(source.FontSize),
      penColor(source.penColor),
      BackgroundMode(source.BackgroundMode),
      clipboardIndex(source.clipboardIndex),
      columnName(source.columnName),
      positionLock(source.positionLock),
      boardBound(source.boardBound),
      image(source.image),
      ImageSeq(source.ImageSeq),
      secondImageSeq(source.secondImageSeq),
      imageWidth(source.imageWidth),
      imageHeight(source.imageHeight) {
  // ID, cells (and so hasChildren), parent and selection are the copy's own.
  CreateDrawingObjects();
  // The string format is the one drawing object whose settings carry over from the source.
  if (source.stringFormat) *stringFormat = *source.stringFormat;
  pen->SetLineJoin(pellora::gfx::LineJoin::MiterClipped);
}

CUIComponent::~CUIComponent() {
  // Each cell's destructor deletes its own cells in turn, so a whole List tree goes with its root.
  // A pointer in children therefore must not be owned anywhere else.
  for (CUIComponent* cell : children) delete cell;
  children.clear();
}

void CUIComponent::CreateDrawingObjects() {
  // Always Arial at FontSize, whatever logFont.lfFaceName holds.
  font = std::make_unique<pellora::gfx::Font>(L"Arial", FontSize);
  brush = std::make_unique<pellora::gfx::SolidBrush>(fontColorArgb);
  stringFormat = std::make_unique<pellora::gfx::StringFormat>();
  pen = std::make_unique<pellora::gfx::Pen>(penColor, 1.0f);
}

// For example, 0 or -7 become -1, and 5 stays 5.
void CUIComponent::SetHighlightedImageSeq(int seq) { secondImageSeq = seq < 1 ? -1 : seq; }

BOOL CUIComponent::PtInComponent(int px, int py) const {
  // In 64 bits: positions and sizes from a stored screen may be anything.
  long long right = static_cast<long long>(x) + width, bottom = static_cast<long long>(y) + height;
  return px >= x && px < right && py >= y && py < bottom;
}

void CUIComponent::ResizeByHandle(int handle, SizeDelta& delta, BOOL absolute, int px, int py) {
  const int w0 = width, h0 = height, x0 = x, y0 = y;
  // delta starts as the old size, so after an unknown handle or a relative resize the caller reads
  // the old size back.
  delta = {w0, h0};
  switch (handle) {
    case HIT_TOPLEFT: case HIT_MIDDLELEFT: case HIT_BOTTOMLEFT: case HIT_TOPRIGHT:
    case HIT_MIDDLERIGHT: case HIT_BOTTOMRIGHT: case HIT_TOPMIDDLE: case HIT_BOTTOMMIDDLE:
      break;
    default:
      // Any other hit code changes nothing.
      return;
  }
  // In 64 bits and saturated: a stored screen may hold any int.
  long long nx = x, ny = y, nw = width, nh = height;
  if (absolute) {
    switch (handle) {
      // Absolute, left handles: the right edge stays put. For example, x 10 and width 100 with px
      // 4 give nx 4 and nw 106, keeping the right edge at 110.
      case HIT_TOPLEFT: nw += nx - px; nh += ny - py; nx = px; ny = py; break;
      case HIT_MIDDLELEFT: nw += nx - px; nx = px; break;
      case HIT_BOTTOMLEFT: nh = py - ny; nw += nx - px; nx = px; break;
      case HIT_TOPRIGHT: nw = px - nx; nh += ny - py; ny = py; break;
      case HIT_TOPMIDDLE: nh += ny - py; ny = py; break;
      case HIT_MIDDLERIGHT: nw = px - nx; break;
      case HIT_BOTTOMRIGHT: nw = px - nx; nh = py - ny; break;
      case HIT_BOTTOMMIDDLE: nh = py - ny; break;
    }
  } else {
    switch (handle) {
      // Relative: px and py are growth, so a left or top handle moves the position back by the
      // same amount.
      case HIT_TOPLEFT: nw += px; nh += py; nx -= px; ny -= py; break;
      case HIT_MIDDLELEFT: nw += px; nx -= px; break;
      case HIT_BOTTOMLEFT: nw += px; nh += py; nx -= px; break;
      case HIT_TOPRIGHT: nw += px; nh += py; ny -= py; break;
      case HIT_TOPMIDDLE: nh += py; ny -= py; break;
      case HIT_MIDDLERIGHT: nw += px; break;
      case HIT_BOTTOMRIGHT: nw += px; nh += py; break;
      case HIT_BOTTOMMIDDLE: nh += py; break;
    }
  }
  // The minimum size holds; a left or top handle keeps the opposite edge.
  if (nw < minWidth) {
    nw = minWidth;
    if (handle == HIT_TOPLEFT || handle == HIT_MIDDLELEFT || handle == HIT_BOTTOMLEFT)
      nx = static_cast<long long>(x0) + w0 - minWidth;
  }
  if (nh < minHeight) {
    nh = minHeight;
    if (handle == HIT_TOPLEFT || handle == HIT_TOPMIDDLE || handle == HIT_TOPRIGHT)
      ny = static_cast<long long>(y0) + h0 - minHeight;
  }
  x = SaturateToInt(nx);
  y = SaturateToInt(ny);
  width = SaturateToInt(nw);
  height = SaturateToInt(nh);
  // Only an absolute resize reports the change. For example, a width going from 100 to 106 gives
  // cx 6.
  if (absolute) delta = {SaturateToInt(static_cast<long long>(width) - w0), SaturateToInt(static_cast<long long>(height) - h0)};
}

void CUIComponent::OffsetChildren(int dx, int dy) {
  // Moves only the direct cells; the cells of a cell keep their positions.
  for (CUIComponent* cell : children) {
    if (!cell) continue;
    cell->x += dx;
    cell->y += dy;
  }
}

void CUIComponent::SetFontColor(COLORREF color) {
  FontColor = color;
  fontColorArgb = Color::FromColorRef(color, 255);
  // The brush is rebuilt, so the next caption uses the new colour. Writing FontColor directly does
  // not change the brush, which follows fontColorArgb.
  brush = std::make_unique<pellora::gfx::SolidBrush>(fontColorArgb);
}

void CUIComponent::SetFontSize(int pixels) {
  FontSize = static_cast<float>(pixels);
  // The font is rebuilt from the new size, always in Arial.
  font = std::make_unique<pellora::gfx::Font>(L"Arial", FontSize);
}

void CUIComponent::SetImageNumber(int seq, int projectSeq) {
  LoadImageBySeq(seq, projectSeq, ImageSeq, image, imageWidth, imageHeight, "CUIComponent::SetImageNumber");
}

void CUIComponent::LoadImageBySeq(int seq, int projectSeq, int& imageSeq,
                                  std::shared_ptr<const pellora::gfx::Image>& picture, int& pictureWidth,
                                  int& pictureHeight, const char* logName) {
  // Cleared first, so every failing path below leaves no picture, and never the old one under a
  // new seq.
  picture.reset();
  pictureWidth = pictureHeight = 0;
  // The service numbers images from 1: anything below names no image, with
  // or without a list.
  if (seq < 1) {
    imageSeq = -1;
    // -1 is the usual "no image" value and is not logged; 0, -5 and the like are logged.
    if (seq != -1) SetLog(g_hLog, 1, "[%s:%d] 유효하지 않은 seq 값 : %d\n", logName, __LINE__, seq);
    return;
  }
  imageSeq = seq;
  ComponentImageSource* source = GetComponentImageSource();
  if (!source || !source->HasImageList(projectSeq)) {
    // No list of this screen's app is held (yet): the seq stays for when it
    // is, so that a save does not erase it, and the default face is drawn.
    return;
  }
  // A seq missing from a list that is held is dropped to -1 and logged. A decoding failure, by
  // contrast, keeps the seq with no picture.
  auto bytes = source->FindImageData(seq);
  if (!bytes) {
    imageSeq = -1;
    SetLog(g_hLog, 1, "[%s:%d] 유효하지 않은 seq 값 : %d\n", logName, __LINE__, seq);
    return;
  }
  pellora::gfx::Status status;
  std::shared_ptr<const pellora::gfx::Image> decoded = pellora::gfx::Image::FromMemory(*bytes, &status);
  if (!decoded) {
    // A picture that cannot be made is not kept, nor is the old one under
    // the new seq.
    SetLog(g_hLog, 1, "[%s:%d] Image 객체 생성 오류\n", logName, __LINE__);
    return;
  }
  picture = std::move(decoded);
  pictureWidth = picture->GetWidth();
  pictureHeight = picture->GetHeight();
}

Rect CUIComponent::ZoomedRect(const DrawContext& c) const {
  return Rect{c.Zoomed(x), c.Zoomed(y), c.Zoomed(width), c.Zoomed(height)};
}

Rect CUIComponent::ZoomedEdgeRect(const DrawContext& c) const {
  int left = c.Zoomed(x), top = c.Zoomed(y);
  // The right and bottom edges are summed in 64 bits before zooming, so x + width cannot overflow
  // int.
  int right = c.Zoomed(static_cast<long long>(x) + width), bottom = c.Zoomed(static_cast<long long>(y) + height);
  return Rect{left, top, right - left, bottom - top};
}

void CUIComponent::DrawCaption(Graphics* graphics, const std::wstring& text, const Rect& rect) {
  if (!graphics || !stringFormat) return;
  // Set on every call, because the one format serves every caption of the component and a caller
  // may have changed it.
  stringFormat->SetAlignment(HorizontalTextAlign);
  stringFormat->SetLineAlignment(VerticalTextAlign);
  if (font && brush) graphics->DrawString(text, *font, *brush, rect, *stringFormat);
}

pellora::gfx::Status CUIComponent::DrawImageStretched(Graphics* graphics, const pellora::gfx::Image* picture,
                                                      const Rect& rect) {
  // Returns InvalidParameter without drawing when either pointer is null.
  if (!graphics || !picture) return pellora::gfx::Status::InvalidParameter;
  return graphics->DrawImage(*picture, rect);
}

void CUIComponent::DrawDefaultBitmap(Graphics* graphics, const DrawContext* context, int bitmapId) {
  if (!graphics) return;
  // Without a context the rectangle is the empty Rect{}.
  Rect rect = context ? ZoomedRect(*context) : Rect{};
  const pellora::gfx::Image* face = pellora::gfx::GetColorKeyedResourceImage("BITMAP", bitmapId, kBitmapColorKey);
  if (face) graphics->DrawImage(*face, rect);
}

BOOL CUIComponent::OnPrepareDraw(Graphics* graphics, const DrawContext* context) {
  if (!graphics || !context) return FALSE;
  graphics->TranslateTransform(context->origin.x, context->origin.y);
  // Only 0 and 1 change the dash; any other Visible keeps the pen's previous style.
  if (Visible == 0)
    pen->SetDashStyle(pellora::gfx::DashStyle::Dash);
  else if (Visible == 1)
    pen->SetDashStyle(pellora::gfx::DashStyle::Solid);
  return TRUE;
}

BOOL CUIComponent::OnDisposeDraw(Graphics* graphics, const DrawContext* context) {
  if (!graphics || !context) return FALSE;
  // The translation is undone first, so the marks below add ox and oy themselves.
  graphics->TranslateTransform(-context->origin.x, -context->origin.y);
  const int ox = context->origin.x, oy = context->origin.y;
  // The marks are 32 design pixels square, zoomed like the component.
  const int zx = context->Zoomed(x), zy = context->Zoomed(y), side = context->Zoomed(32);
  if (positionLock == 1) {
    pellora::gfx::DrawPngStretched(graphics, "PNG", kPadlockPng, Rect{zx + ox + 1, zy + oy + 1, side, side});
  }
  // The board mark shows only on a List or on a cell. For a cell, the right edge is pulled in by
  // one more pixel.
  if (boardBound == 1 && (type == UI_LIST || parent != nullptr)) {
    int right = zx + ox + context->Zoomed(width) - (parent ? 1 : 0);
    pellora::gfx::DrawPngStretched(graphics, "PNG", kBoardPng, Rect{right - side, zy + oy + 1, side, side});
  }
  return TRUE;
}

void CUIComponent::LogPrepareFailed(const char* logName) {
  SetLog(g_hLog, 2, "[%s:%d] [ERROR] Failed to OnPrepareDraw()\n", logName, __LINE__);
}

void CUIComponent::LogDisposeFailed(const char* logName) {
  SetLog(g_hLog, 2, "[%s:%d] [ERROR] Failed to OnDisposeDraw()\n", logName, __LINE__);
}

void CUIComponent::LogDrawImageFailed(const char* logName) {
  SetLog(g_hLog, 1, "[%s:%d] ERROR : GDI+ DrawImage Method returns\n", logName, __LINE__);
}

BOOL CUIComponent::Add(CUIComponent* child, BOOL keepId, CUIComponentList* list) {
  if (!child || !list) return FALSE;
  // Named first: a refused child keeps its new ID.
  list->SetComponentID(child, keepId);
  if (type != UI_LIST) {
    PLOG(2, "[%s:%d] 자식 컴포넌트를 포함 할수 있는 컴포넌트가 아닙니다.\n");
    // Refused: the child is neither stored nor deleted, so the caller still owns it.
    return FALSE;
  }
  // The end of children is the top of the z-order.
  children.push_back(child);
  list->NoteCellAdded(this, child);
  PLOG(2, "==============================[%s:%d] 자식 컴포넌트 추가 =%s\n", Utf8(child->ID).c_str());
  return TRUE;
}

void CUIComponent::DeleteSelectedChildren() {
  // Deleting inside the predicate works because remove_if tests each element exactly once. The
  // tail it leaves is erased below, so no deleted pointer stays. Only direct cells are removed.
  auto kept = std::remove_if(children.begin(), children.end(), [](CUIComponent* cell) {
    if (cell && cell->selected) {
      delete cell;
      return true;
    }
    return false;
  });
  // Nothing was selected: the rename counter is not bumped.
  if (kept == children.end()) return;
  children.erase(kept, children.end());
  ++s_idRenames;
}

void CUIComponent::ClearChildSelection() {
  for (CUIComponent* cell : children) {
    if (!cell) continue;
    cell->selected = 0;
    // Recurses into Lists, but this component's own selection is left as it is.
    if (cell->type == UI_LIST) cell->ClearChildSelection();
  }
}

void CUIComponent::FillIdCombo(CStringArray& items) const {
  for (const CUIComponent* cell : children) {
    if (!cell) continue;
    items.push_back(cell->ID);
    // Pre-order: each cell's ID comes before the IDs of its own cells.
    if (cell->type == UI_LIST) cell->FillIdCombo(items);
  }
}

CUIComponent* CUIComponent::FindById(const std::wstring& id) {
  for (CUIComponent* cell : children) {
    if (!cell) continue;
    if (CUIComponent* found = cell->FindById(id)) return found;
  }
  // This component is tested last, so a cell with the same ID as its parent is found first.
  return ID == id ? this : nullptr;
}

void CUIComponent::MoveSelectedChildZOrder(BOOL toBack) {
  // One cell per call: the first selected cell whose ID IsMovedComponentID does not report.
  size_t index = children.size();
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] && children[i]->selected && !IsMovedComponentID(children[i]->ID)) {
      index = i;
      break;
    }
  }
  if (index == children.size()) return;
  AddMovedComponentID(children[index]->ID);
  // MoveToZOrderEnd is passed toBack != 0 as a bool.
  MoveToZOrderEnd(children, index, toBack != 0);
  ++s_idRenames;
}

bool CUIComponent::IsOnlySelectedChild() const {
  // Without a parent this is false, and this component's own selection does not count.
  if (!parent) return false;
  for (const CUIComponent* cell : parent->children) {
    if (cell && cell != this && cell->selected) return false;
  }
  return true;
}

int CUIComponent::CountSelectedSiblings() const {
  if (!parent) return 0;
  int count = 0;
  // Counts this component too when it is selected. Without a parent the result is 0.
  for (const CUIComponent* cell : parent->children) count += (cell && cell->selected) ? 1 : 0;
  return count;
}
