/*
 * The design canvas view: device size, layout, back buffer, drawing and the forwarding of edits to
 * its document. UpdateDeviceSize takes the device's size from the service's resolutions,
 * RecalcLayout derives the scroll size and canvas rect and remakes the back buffer, and OnPaint
 * wraps the window's Cairo context for DrawAll, which draws a frame into the buffer (whole, or
 * part by part from PartsToDraw) and copies it onto that context. m_bRepaintAll links them: a new
 * buffer or Invalidate sets it, and the next frame with buffer graphics clears it. The phone skin
 * and status bar pictures are scaled once per size and kept in ScaledArt.
 */
#include "canvas/view/VerraneView.h"

#include <cairo.h>

#include <algorithm>

#include "appbase/AppGlobals.h"
#include "appbase/ShellUtilities.h"
#include "canvas/view/GridSettings.h"
#include "components/ComponentDrawing.h"
#include "components/UIComponentList.h"
#include "document/DocumentUi.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Clip.h"
#include "platform/gfx/ScaledResourceImage.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Rect;
using pellora::gfx::SolidBrush;
using pellora::gfx::Surface;

namespace {
// Painted wherever the canvas shows no device or screen, and first in each part drawn.
constexpr Color kCanvasClear{0xFFE6E6E6};
constexpr Color kScreenFrame{0xFF969696};
}  // namespace

// g_GridSettings is global, so each canvas made reloads the one set every canvas draws with.
CVerraneView::CVerraneView() : m_assistant(this) { LoadGridSettings(); }

// Cleared in this order: the graphics made on the buffer's context go before the buffer itself.
CVerraneView::~CVerraneView() {
  // The grid sends to its owner: never to a canvas that is gone.
  if (pellora::ui::PropertyGrid* grid = GetPropertyGrid()) grid->ReleaseOwner(this);
  m_pGraphics.reset();
  m_pBufferGraphics.reset();
  m_pBitmap.reset();
}

CVerraneDoc* CVerraneView::GetDocument() const {
  // The one template makes every canvas with a screen document.
  return static_cast<CVerraneDoc*>(CView::GetDocument());
}

int CVerraneView::Zoom() const {
  const CVerraneDoc* doc = GetDocument();
  // Without a document the zoom is worked out from 100.
  return CanvasZoom(doc ? doc->m_nZoom : 100);
}

CanvasDevice CVerraneView::Device() const {
  return CanvasDevice{m_nDeviceWidth, m_nDeviceHeight, m_nStatusBarHeight, m_bFullScreen, Zoom()};
}

// A code of 0 or below from the panel falls back to the document's; a code no resolution matches
// leaves the size as it was.
void CVerraneView::UpdateDeviceSize() {
  // The app panel's device, else the screen's own resolution.
  int code = GetDocumentUi().GetSelectedResolution();
  if (code <= 0 && GetDocument()) code = GetDocument()->m_nResolution;
  CDBManager* manager = g_pDBManager;
  if (!manager) return;
  for (const DBResolutionInfo& info : manager->m_resolutions) {
    if (info.resolutionCode != code) continue;
    m_nDeviceWidth = info.width;
    m_nDeviceHeight = info.height;
    m_nStatusBarHeight = info.statusBarHeight;
    return;
  }
}

void CVerraneView::OnInitialUpdate() {
  PLOG(2, "[%s:%d]\n");
  UpdateDeviceSize();
  // The status bar adds to the scroll size only outside full screen, with 50 pixels of margin:
  // 1080 x 1920 with a bar of 63 gives 1193 x 2033.
  const int s = m_bFullScreen ? 0 : m_nStatusBarHeight;
  if (m_pWindow) m_pWindow->SetScrollSizes(m_nDeviceWidth + 50 + s, m_nDeviceHeight + 50 + s);
}

void CVerraneView::RecalcLayout() {
  m_assistant.m_nScreenWidth = m_nDeviceWidth;
  // The assistant works on the screen below the status bar: device height minus its height.
  m_assistant.m_nScreenHeight = m_nDeviceHeight - m_nStatusBarHeight;
  int cw = 0, ch = 0;
  // Without a parent client size, only the scroll sizes are set and the buffer and canvas rect
  // stay as they were.
  const bool parent = m_pWindow && m_pWindow->GetParentClientSize(&cw, &ch);
  const CanvasLayout layout = ComputeCanvasLayout(Device(), parent ? &cw : nullptr, parent ? &ch : nullptr);
  if (m_pWindow) m_pWindow->SetScrollSizes(layout.scrollWidth, layout.scrollHeight);
  if (!layout.hasParent) return;
  m_nBufferWidth = layout.bufferWidth;
  m_nBufferHeight = layout.bufferHeight;
  m_bHorzOverflow = layout.horzOverflow;
  m_bVertOverflow = layout.vertOverflow;
  m_rcCanvas = layout.canvas;
  CreateNewGraphicBuffer();
}

void CVerraneView::CreateNewGraphicBuffer() {
  // The old buffer and its graphics are released first; if the new surface fails, both stay null
  // and DrawAll logs instead of drawing.
  m_pBufferGraphics.reset();
  m_pBitmap.reset();
  auto buffer = std::make_unique<Surface>(m_nBufferWidth, m_nBufferHeight);
  if (cairo_surface_status(buffer->CairoSurface()) != CAIRO_STATUS_SUCCESS ||
      cairo_status(buffer->Context()) != CAIRO_STATUS_SUCCESS) {
    PLOG(2, "[%s:%d] %s\n", cairo_status_to_string(cairo_surface_status(buffer->CairoSurface())));
    return;
  }
  m_pBitmap = std::move(buffer);
  // A new buffer holds nothing yet, so the next frame draws it whole.
  m_bRepaintAll = true;
  m_pBufferGraphics = std::make_unique<Graphics>(m_pBitmap->Context());
  m_pBufferGraphics->KeepStretchedPictures();
  // The artwork is scaled for the new layout here, not while painting.
  if (GetDocument()) {
    // The same choices as DrawDeviceSkin and DrawStatusBar, so the paint finds the pictures cached
    // at the sizes it asks for; the 1999 test mirrors DrawStatusBar's.
    Scaled(m_skin, "PNG", g_nDeviceSkin == 0 ? kSkinWhitePng : kSkinBlackPng, GetDeviceSkinRect());
    Scaled(m_statusBar, "BITMAP",
           GetDocument()->m_nResolution <= 1999 ? kAndroidStatusBarBitmap : kIphoneStatusBarBitmap,
           ComputeStatusBarRect(m_rcCanvas, Device()));
  }
}

// Only the id and size decide a remake: a moved rect of the same size keeps the image. The image
// stays owned by art, and callers check the pointer before drawing.
const pellora::gfx::Image* CVerraneView::Scaled(ScaledArt& art, const char* type, int id, const Rect& rect) {
  if (art.id != id || art.rect.width != rect.width || art.rect.height != rect.height) {
    art.id = id;
    art.rect = rect;
    art.image = pellora::gfx::MakeScaledResourceImage(type, id, rect.width, rect.height);
  }
  return art.image.get();
}

namespace {

// Limits what cr draws to the rectangles, shifted by (dx, dy).
void ClipTo(cairo_t* cr, const std::vector<Rect>& clip, int dx, int dy) {
  // All rectangles go into one path, so the clip is their union.
  for (const Rect& r : clip) cairo_rectangle(cr, r.x + dx, r.y + dy, r.width, r.height);
  cairo_clip(cr);
}

}  // namespace

// Reads the scroll position first: the copy onto the target is offset by it.
void CVerraneView::DrawAll(const std::vector<Rect>& requested) {
  CVerraneDoc* doc = GetDocument();
  if (!doc) return;
  if (m_pWindow) {
    const pellora::gfx::Point scroll = m_pWindow->GetScrollPosition();
    m_nScrollY = scroll.y;
    m_nScrollX = scroll.x;
  }
  // An empty clip means the whole buffer, both when a full repaint is due and when PartsToDraw
  // judges the parts too large.
  const std::vector<Rect> clip = m_bRepaintAll ? std::vector<Rect>{} : PartsToDraw(requested);
  if (m_pBufferGraphics) {
    // Cleared only when a frame is actually drawn; with no buffer graphics the full repaint stays
    // due.
    m_bRepaintAll = false;
    m_keptComponents.BeginFrame();
    // One rectangle at a time: inside a clip of one box Cairo draws what it
    // draws without it, and the buffer's graphics stretch the pictures the
    // box cuts whole before cutting them.
    // Kept between frames: a large screen's would be asked of the heap anew
    // each time.
    std::vector<Rect>& bounds = m_drawnBounds;
    bounds.clear();
    if (doc->m_pComponentList) {
      const DrawContext context{Zoom(), {m_rcCanvas.left, m_rcCanvas.top}};
      bounds.reserve(doc->m_pComponentList->components.size());
      for (const CUIComponent* c : doc->m_pComponentList->components)
        bounds.push_back(c ? DrawnBounds(*c, context) : Rect{});
    }
    // Either one whole frame, or one DrawFrame per part, each clipped to its own rect.
    if (clip.empty()) DrawFrame(nullptr, bounds);
    for (const Rect& part : clip) DrawFrame(&part, bounds);
  }
  if (!m_pBitmap) {
    PLOG_PLAIN(2, "[%s] --- %d : m_pBitmap 오류 \n", "CVerraneView::DrawAll", __LINE__);
    return;
  }
  if (!m_pGraphics) {
    PLOG_PLAIN(2, "[%s] --- %d : m_pGraphics 오류 \n", "CVerraneView::DrawAll", __LINE__);
    return;
  }
  // Pending drawing on the buffer is flushed before it is read as a source.
  cairo_surface_flush(m_pBitmap->CairoSurface());
  cairo_t* cr = m_pGraphics->Context();
  cairo_save(cr);
  // The buffer rects become target coordinates by subtracting the scroll position, as the source
  // is placed below.
  if (!clip.empty()) ClipTo(cr, clip, -m_nScrollX, -m_nScrollY);
  // SOURCE replaces the target's pixels with the buffer's instead of blending over them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, m_pBitmap->CairoSurface(), -m_nScrollX, -m_nScrollY);
  cairo_paint(cr);
  cairo_restore(cr);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    PLOG_PLAIN(2, "[%s] --- %d : DrawCachedBitmap 오류 \n", "CVerraneView::DrawAll", __LINE__);
}

namespace {

// Widened before multiplying so large rects cannot overflow int.
long long Area(const Rect& r) { return static_cast<long long>(r.width) * r.height; }

}  // namespace

std::vector<Rect> CVerraneView::PartsToDraw(const std::vector<Rect>& rects) const {
  std::vector<Rect> parts;
  for (const Rect& r : rects) {
    // Each rect is cut to the buffer; those left empty are dropped.
    const Rect part = pellora::gfx::Intersect(r, Rect{0, 0, m_nBufferWidth, m_nBufferHeight});
    if (part.width > 0 && part.height > 0) parts.push_back(part);
  }
  // Two rectangles go as the one holding both when that covers little more
  // than they do (a guide where it was and where it is): what meets both is
  // then drawn once.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < parts.size() && !joined; ++i) {
      for (size_t j = i + 1; j < parts.size() && !joined; ++j) {
        const Rect both = pellora::gfx::Joined(parts[i], parts[j]);
        const long long covered =
            Area(parts[i]) + Area(parts[j]) - Area(pellora::gfx::Intersect(parts[i], parts[j]));
        // Joined only when the union is at most 1.25 times what the two cover: two 100x10 rects at
        // y 0 and 5 cover 1500 and join to 100x15 = 1500; two 10x10 at x 0 and 20 cover 200 but
        // span 300, so they stay apart.
        if (Area(both) * 4 > covered * 5) continue;
        parts[i] = both;
        // Indexes shift after an erase, so the scan restarts from the beginning.
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  // Where another reaches right across a rectangle, the rectangle keeps
  // only what lies beyond it (a guide through the moved component's box):
  // what is in both is drawn once.
  for (bool cut = true; cut;) {
    cut = false;
    for (size_t i = 0; i < parts.size() && !cut; ++i) {
      for (size_t j = 0; j < parts.size() && !cut; ++j) {
        if (i == j || !RectsMeet(parts[i], parts[j])) continue;
        const Rect a = parts[i], b = parts[j];
        std::vector<Rect> beyond;
        // b spans a's whole width: a keeps only the strips above and below b. a {0,0,100,50} with
        // b {-10,20,200,10} leaves {0,0,100,20} and {0,30,100,20}.
        if (b.x <= a.x && b.x + b.width >= a.x + a.width) {
          if (b.y > a.y) beyond.push_back(Rect{a.x, a.y, a.width, b.y - a.y});
          if (b.y + b.height < a.y + a.height)
            beyond.push_back(Rect{a.x, b.y + b.height, a.width, a.y + a.height - b.y - b.height});
        } else if (b.y <= a.y && b.y + b.height >= a.y + a.height) {
          if (b.x > a.x) beyond.push_back(Rect{a.x, a.y, b.x - a.x, a.height});
          if (b.x + b.width < a.x + a.width)
            beyond.push_back(Rect{b.x + b.width, a.y, a.x + a.width - b.x - b.width, a.height});
        } else {
          // Overlaps where neither side spans a stay as they are.
          continue;
        }
        // a is replaced by its leftover strips at the end, then the scan restarts.
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        parts.insert(parts.end(), beyond.begin(), beyond.end());
        cut = true;
      }
    }
  }
  // Parts that together cover half the screen cost more than one whole
  // frame: none is given, the whole buffer is drawn.
  const long long most = static_cast<long long>(m_rcCanvas.Width()) * m_rcCanvas.Height() / 2;
  long long area = 0;
  for (const Rect& part : parts) area += Area(part);
  if (area >= most) return {};
  return parts;
}

// Called only from DrawAll once the document and buffer graphics exist, so neither is checked
// here.
void CVerraneView::DrawFrame(const Rect* part, const std::vector<Rect>& drawnBounds) {
  CVerraneDoc* doc = GetDocument();
  cairo_t* buffer = m_pBufferGraphics->Context();
  std::vector<Rect> clip;
  if (!part) {
    // A whole frame starts from a cleared buffer; a part only has its canvas colour painted,
    // between BeginPart and EndPart.
    m_pBitmap->Clear(kCanvasClear);
  } else {
    clip.push_back(*part);
    m_pBufferGraphics->BeginPart(*part);
    cairo_save(buffer);
    cairo_set_operator(buffer, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(buffer, kCanvasClear.R() / 255.0, kCanvasClear.G() / 255.0, kCanvasClear.B() / 255.0,
                          kCanvasClear.A() / 255.0);
    cairo_paint(buffer);
    cairo_restore(buffer);
  }
  // What lies wholly outside part is not drawn: it would change no pixel.
  if (!part || RectsMeet(GetDeviceSkinRect(), *part)) DrawDeviceSkin();
  // The screen frame and background are drawn for every part.
  DrawScreenBackground();
  // nGridPos 0 draws the grid under the components, 1 over them (below); any other value draws
  // none.
  if (g_GridSettings.nGridPos == 0) DrawGrid(part);
  // No status bar in full screen.
  if (m_bFullScreen != 1 && (!part || RectsMeet(ComputeStatusBarRect(m_rcCanvas, Device()), *part))) DrawStatusBar();
  CUIComponentList* list = doc->m_pComponentList;
  // With no components, neither the components nor the assistant's overlays are drawn.
  if (list && list->GetCount() > 0) {
    const DrawContext context{Zoom(), {m_rcCanvas.left, m_rcCanvas.top}, doc->m_nProjectSeq};
    m_keptComponents.BeginPart(buffer);
    m_keptComponents.PaintAll(*list, m_pBufferGraphics.get(), context, clip, drawnBounds);
    m_assistant.DrawAll(m_pBufferGraphics.get());
  }
  if (g_GridSettings.nGridPos == 1) DrawGrid(part);
  if (part) m_pBufferGraphics->EndPart();
}

void CVerraneView::OnPaint(cairo_t* target, const std::vector<Rect>& clip) {
  // With a null target m_pGraphics stays null: DrawAll still draws the buffer, then logs and
  // copies nothing.
  if (target) m_pGraphics = std::make_unique<Graphics>(target);
  DrawAll(clip);
  m_pGraphics.reset();
  // The properties pane's combo shows what was just drawn.
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  // Only the active canvas moves the chooser.
  if (ui && ui->GetActiveVerraneView() == this)
    if (pellora::ui::ObjectChooser* chooser = ui->GetObjectChooser()) chooser->FollowActiveScreen();
}

Rect CVerraneView::GetDeviceSkinRect() const { return ComputeDeviceSkinRect(m_rcCanvas, Device(), g_nDeviceSkin); }

void CVerraneView::DrawDeviceSkin() {
  const Rect rect = GetDeviceSkinRect();
  if (const pellora::gfx::Image* skin =
          Scaled(m_skin, "PNG", g_nDeviceSkin == 0 ? kSkinWhitePng : kSkinBlackPng, rect))
    m_pBufferGraphics->DrawImage(*skin, rect);
}

void CVerraneView::DrawScreenBackground() {
  m_pBufferGraphics->FillRectangle(SolidBrush(kScreenFrame), ComputeScreenFrameRect(m_rcCanvas, Device()));
  const COLORREF background = GetDocument() ? GetDocument()->m_crBackground : 0xFFFFFF;
  m_pBufferGraphics->FillRectangle(SolidBrush(Color::FromColorRef(background)),
                                   Rect{m_rcCanvas.left, m_rcCanvas.top, m_rcCanvas.Width(), m_rcCanvas.Height()});
}

void CVerraneView::DrawGrid(const Rect* part) {
  if (g_GridSettings.bGridUse == 0) return;
  const SolidBrush dot(Color::FromColorRef(HexToColor(g_GridSettings.szGridColor)));
  for (const pellora::gfx::Point& p : ComputeGridDots(m_rcCanvas, Device(), g_GridSettings.nGridGap)) {
    const Rect one{p.x, p.y, 1, 1};
    if (!part || RectsMeet(one, *part)) m_pBufferGraphics->FillRectangle(dot, one);
  }
}

void CVerraneView::DrawStatusBar() {
  const Rect rect = ComputeStatusBarRect(m_rcCanvas, Device());
  const int id =
      GetDocument() && GetDocument()->m_nResolution > 1999 ? kIphoneStatusBarBitmap : kAndroidStatusBarBitmap;
  if (const pellora::gfx::Image* bar = Scaled(m_statusBar, "BITMAP", id, rect))
    m_pBufferGraphics->DrawImage(*bar, rect);
}

BOOL CVerraneView::ClientToDesign(int px, int py, int* designX, int* designY) const {
  return BufferToDesign(m_rcCanvas, Zoom(), px, py, designX, designY) ? TRUE : FALSE;
}

void CVerraneView::OnSize(int, int) {
  PLOG(2, "[%s:%d]\n");
  RecalcLayout();
}

// Other messages are ignored.
void CVerraneView::OnMessage(UINT message) {
  if (message == WM_REFRESH_PROPERTY) OnRefreshProperty();
  if (message == WM_ADD_IMAGE_RESOURCE) OnAddImageResource();
  if (message == WM_RENAME_COMPONENT) OnRenameComponent();
}

int CVerraneView::OnRefreshProperty() {
  // The rows are built for the first selected component, the only one a
  // build may change (a TextBox's stored background mode is made one the
  // row can show): only it and the selection are looked at again.
  BeginComponentChanges();
  // NoteComponentChanging before InitProperty lets EndComponentChanges repaint what the build
  // changed.
  CVerraneDoc* doc = GetDocument();
  if (CUIComponent* first = doc && doc->m_pComponentList ? doc->m_pComponentList->GetFirstSelected() : nullptr)
    NoteComponentChanging(first);
  InitProperty();
  EndComponentChanges();
  return 0;
}

void CVerraneView::RefreshProperties() {
  CVerraneDoc* doc = GetDocument();
  // Rebuilt only while a component is selected.
  if (doc && doc->m_pComponentList && doc->m_pComponentList->GetFirstSelected()) InitProperty();
}

CScreenData* CVerraneView::GetScreenData() { return GetDocument(); }
int CVerraneView::GetVersionSeq() const { return GetDocument() ? GetDocument()->m_nVersionSeq : 0; }
int CVerraneView::GetUiSeq() const { return GetDocument() ? GetDocument()->m_nUISeq : 0; }

// -1 without a document.
int CVerraneView::GetResolution() const { return GetDocument() ? GetDocument()->m_nResolution : -1; }

void CVerraneView::Invalidate() {
  // Sets the full repaint so the next DrawAll skips PartsToDraw; InvalidateRects leaves it unset.
  m_bRepaintAll = true;
  if (m_pWindow) m_pWindow->Invalidate(true);
}

void CVerraneView::InvalidateRects(const std::vector<Rect>& rects) {
  if (m_pWindow) m_pWindow->InvalidateRects(rects);
}

void CVerraneView::PostRefreshProperty() {
  if (m_pWindow) m_pWindow->PostMessage(WM_REFRESH_PROPERTY);
}

void CVerraneView::SetModifiedFlag(BOOL modified) {
  // A mark goes through the document's one place for edits.
  if (modified && GetDocument()) {
    GetDocument()->OnScreenEdited();
    return;
  }
  // A clear, or a mark with no document, goes straight to the document's flag.
  if (CDocument* doc = CView::GetDocument()) doc->SetModifiedFlag(modified);
}

void CVerraneView::OnScreenEdited(bool known) {
  if (CVerraneDoc* doc = GetDocument()) doc->OnScreenEdited(known);
}

void CVerraneView::OnScreenEdited(CVerraneDoc::ScreenEdit edit) {
  if (CVerraneDoc* doc = GetDocument()) doc->OnScreenEdited(edit);
}

CUIComponentList* CVerraneView::GetAssistantList() {
  return GetDocument() ? GetDocument()->m_pComponentList : nullptr;
}

int CVerraneView::GetAssistantZoom() { return Zoom(); }

