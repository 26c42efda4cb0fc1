// What the canvas draws over the components: the tracker (a dashed frame
// with eight handles) of every selection, distance guides to the screen's
// edges, width and height guides of a single selection and the rubber band;
// and which handle lies under the pointer.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "components/EdgeRect.h"
#include "components/TrackerHitCode.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/KeptDrawings.h"
#include "platform/wintypes.h"

class CUIComponent;
class CUIComponentList;

// The canvas an assistant belongs to: its own screen's list, zoom and
// zoomed screen area, never whichever canvas is active.
class AssistantCanvas {
 public:
  virtual ~AssistantCanvas() = default;
  // The document's component list; null without one.
  virtual CUIComponentList* GetAssistantList() = 0;
  // The zoom percent of the screen (below 1 counts as 1).
  virtual int GetAssistantZoom() = 0;
  // The zoomed screen area below the status bar, in buffer pixels.
  virtual EdgeRect GetAssistantScreenRect() = 0;
};

class CUIAssistant {
 public:
  explicit CUIAssistant(AssistantCanvas* canvas = nullptr) : m_pCanvas(canvas) {}
  virtual ~CUIAssistant() = default;

  void SetCanvas(AssistantCanvas* canvas) { m_pCanvas = canvas; }

  // Trackers, guides and the band, drawn relative to the screen origin.
  void DrawAll(pellora::gfx::Graphics* graphics);
  void DrawRectTracker(pellora::gfx::Graphics* graphics);
  void DrawPositionAssistant(pellora::gfx::Graphics* graphics);
  void DrawMultiplexPositionAssistant(pellora::gfx::Graphics* graphics);
  void DrawSizeAssistant(pellora::gfx::Graphics* graphics);
  void DrawRubberBand(pellora::gfx::Graphics* graphics);
  // What DrawAll can touch as things stand, a little more: zoomed pixels
  // relative to the screen origin.
  std::vector<pellora::gfx::Rect> DrawnAreas();
  // The parts of those areas that a selected component's tracker (first:
  // the list's first selected, whose size guides reach further) and a band
  // of those zoomed edges can touch.
  pellora::gfx::Rect TrackerArea(const CUIComponent* component, bool first) const;
  static pellora::gfx::Rect BandArea(const EdgeRect& band);

  // mode: the canvas's mouse mode (4 while resizing gives TRUE at once);
  // x, y: zoomed pixels relative to the screen origin. The press and the
  // cursor both ask it, so the cursor shows what a press there starts.
  BOOL HitTest(int mode, int x, int y);
  // How deep the handles of a side reach into a component, for that side's
  // zoomed length: the whole handle while a body of kLeastBody pixels stays
  // between the two bands; less on a shorter side, one pixel down to a
  // side of eight; none below that, where a press anywhere moves.
  static int HandleDepth(int side, int handle);
  // Whether a tracker of the zoomed edges z has handles, drawn and pressed:
  // only when both sides have some depth of them.
  static bool HasHandles(const EdgeRect& z, int handleWidth, int handleHeight);
  static constexpr int kLeastBody = 6;
  // The first selected cell or component, in HitTest's order, that the
  // pixel (x, y) shows, handles or not; null when none.
  const CUIComponent* SelectedShownAt(int x, int y);
  // side 0 left, 1 right, 2 top, 3 bottom: the design rectangle of the
  // selected component furthest out on that side (the first wins ties);
  // empty when nothing is selected.
  EdgeRect GetExtremeSelectedRect(int side);
  // The four of them, in that order.
  std::array<EdgeRect, 4> ExtremeSelectedRects();

  // Design pixels; stored zoomed.
  void SetRubberBandStart(int x, int y);
  void SetRubberBandEnd(int x, int y);

  // Fields, in this order.
  int m_bMultipleSelection = 0;
  int m_nHitIndex = 0;
  EdgeRect m_rcRubberBand;
  int m_bRubberBand = 0;
  int m_nBandCurrentX = 0;
  int m_nBandCurrentY = 0;
  int m_nBandStartX = 0;
  int m_nBandStartY = 0;
  int m_nScreenWidth = 0;   // design pixels, without the status bar
  int m_nScreenHeight = 0;
  TrackerHitCode m_nHitCode = HIT_NONE;
  // The component (or cell) whose handle HitTest found last; null when none.
  const CUIComponent* m_pHitComponent = nullptr;
  int m_nHandleWidth = 7;
  int m_nHandleHeight = 7;
  EdgeRect m_rcScreen;  // zoomed, buffer pixels; copied when guides are drawn

 private:
  // The drawn trackers of each size; copies of the assistant share them.
  std::shared_ptr<pellora::gfx::KeptDrawings> m_trackers = std::make_shared<pellora::gfx::KeptDrawings>();
  // A tracker as drawn: the zoomed edges, handle size and middles, and
  // where its drawing lies.
  struct Tracker {
    EdgeRect edges;
    int hw = 0, hh = 0, mx = 0, my = 0;
    bool solid = false;
    bool handles = true;  // HasHandles: else only a frame on the component's pixels
    pellora::gfx::KeptDrawings::Key key{};
    pellora::gfx::Rect bounds;
  };
  // Of a selected component, unless nothing of it meets clip.
  std::optional<Tracker> TrackerOf(CUIComponentList* list, const CUIComponent* component, int selectedCount,
                                   const pellora::gfx::Rect& clip) const;
  static void DrawTracker(pellora::gfx::Graphics& g, const Tracker& t);
  // Moves a pixel just past an edge of the zoomed edges z that the zoom
  // cuts short onto that edge's last pixel.
  void OntoCutEdges(const CUIComponent* component, const EdgeRect& z, int& x, int& y) const;
  bool Shows(const CUIComponent* component, int x, int y) const;
  // One component's handles at (x, y); sets m_nHitCode, last hit wins.
  BOOL HitTestHandles(const CUIComponent* component, int x, int y);
  // The component's zoomed edges.
  EdgeRect Zoomed(const CUIComponent* component) const;
  EdgeRect Zoomed(const EdgeRect& design) const;
  static bool SolidHandles(CUIComponentList* list, const CUIComponent* component, int selectedCount);
  void CopyScreenRect();
  int Zoom() const;

  AssistantCanvas* m_pCanvas = nullptr;
};
