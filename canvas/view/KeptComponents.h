// The components of a canvas's screen as they were last drawn, kept
// between frames, so that a frame costs what changed in it, not what it
// shows. Each is drawn alone on a transparent scratch of the buffer's
// size, at its own place and with no clip (as a whole frame draws it), and
// what holds ink of the pixels it covers is kept; laid down under any clip
// it is the same. A step of a resize draws one sized anew only within the
// box round what shows of it, each pixel there as drawing it whole makes
// it; a frame that shows it outside that box draws it again. A component
// whose looks and zoom are those it was kept with is laid down from its
// copy, where it was or moved by whole pixels (a clock's looks hold the
// time it shows); a kind its looks do not describe is drawn each time.
// What opaque pixels of a component hide of those below it is not laid
// down at all.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "canvas/view/KeptPixelBudget.h"
#include "components/DrawContext.h"
#include "components/UIComponentList.h"
#include "platform/gfx/HandDrawing.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class KeptComponents : public ComponentPainter, private KeptPixelBudget::Store {
 public:
  // Its pixels count in budget (the program's, which every canvas shares):
  // when it runs short, the canvases behind the one in front give up their
  // copies first, then what the frame being drawn did not use goes.
  explicit KeptComponents(KeptPixelBudget& budget = KeptPixelBudget::Program());
  ~KeptComponents() override;
  KeptComponents(const KeptComponents&) = delete;
  KeptComponents& operator=(const KeptComponents&) = delete;

  // Its canvas is shown in front of the others.
  void ComeToFront() { m_budget.SetFront(this); }

  // The next frame shows components sized by a handle to sizes they never
  // had (a step of a resize), count of them.
  void SizedAnew(size_t count) {
    m_sizedAnew = true;
    m_sizedCount = count;
  }
  // Called before each frame (whole or in parts).
  void BeginFrame() {
    ++m_frame;
    m_madeOnWorkers = 0;
    const bool sizing = std::exchange(m_sizedAnew, false);
    // A new resize: what the last one set aside is of no use now.
    if (sizing && !m_sizingFrame) ForgetSetAside();
    m_sizingFrame = sizing;
    m_budget.Painted(this);
  }
  // Called before the components of a frame or of one of its parts are
  // painted on cr, with the clip and transform they are painted under.
  void BeginPart(cairo_t* cr) { m_clip = pellora::gfx::DeviceClipOf(cr); }
  // Onto graphics, whose context draws on an image surface in its own
  // pixels (the canvas's back buffer).
  void Paint(CUIComponent& component, pellora::gfx::Graphics* graphics, const DrawContext& context,
             const pellora::gfx::Rect& drawn) override;

  // The list's components that meet clip (none: all), as the list draws
  // them, with drawnBounds their DrawnBounds under context; what an opaque
  // component hides of those below it in this frame is not laid down.
  void PaintAll(CUIComponentList& list, pellora::gfx::Graphics* graphics, const DrawContext& context,
                const std::vector<pellora::gfx::Rect>& clip, const std::vector<pellora::gfx::Rect>& drawnBounds);

  size_t KeptCount() const { return m_kept.size(); }
  // How many copies the last frame made on the worker threads.
  size_t MadeOnWorkers() const { return m_madeOnWorkers; }
  long long KeptPixels() const { return m_pixels; }

 private:
  struct Kept {
    std::vector<std::uint8_t> looks;  // counted from the component's place
    DrawContext context;
    pellora::gfx::Rect drawn;
    pellora::gfx::Rect covers;
    pellora::gfx::Point place;  // the component's design x and y
    bool movesAlike = false;    // see PlacesMoveAlike
    // What of covers it holds, from the top left of covers: all of it, or
    // for one drawn in a resize step where it showed in part only, the box
    // round what showed. Outside held it hides nothing and lays nothing down.
    pellora::gfx::Rect held;
    // Only what holds ink of the pixels it holds, whose top left lies
    // inkAt from that of covers.
    cairo_surface_t* pixels = nullptr;
    // Those pixels looked up where they were made: laying them down asks
    // nothing more of the surface.
    pellora::gfx::ImagePixels image;
    pellora::gfx::Point inkAt;
    // Of each row of held, top first, the longest span of opaque pixels,
    // and the span from the first to the last that is not clear, [first,
    // last), counted from the left of covers.
    std::vector<std::pair<int, int>> opaque;
    std::vector<std::pair<int, int>> ink;
    std::uint64_t lastFrame = 0;
  };
  // How a component gets onto the buffer this frame.
  enum class Way {
    Skip,     // nothing of it lands there
    Kept,     // from its kept copy
    Scratch,  // from the scratch, where it was just drawn (no room to keep)
    Direct,   // drawn there itself (its looks do not tell its pixels)
  };
  struct Prepared {
    Way way = Way::Skip;
    Kept* kept = nullptr;
    pellora::gfx::Rect covers;
  };
  struct Span {
    int y, left, right;
  };
  // A component PaintAll lays down, and its spans in m_spans.
  struct Item {
    CUIComponent* component;
    Prepared prepared;
    size_t firstSpan, spanCount;
  };
  static long long Pixels(const pellora::gfx::Rect& r);
  // Where what the copy holds lies on the buffer.
  static pellora::gfx::Rect HeldAt(const Kept& kept);
  // The copy holds all of needed (none: nothing is needed).
  static bool Holds(const Kept& kept, const pellora::gfx::Rect& needed);
  // Of row y of the buffer, runs' span there (empty outside what is held).
  static std::pair<int, int> RowAt(const Kept& kept, const std::vector<std::pair<int, int>>& runs, int y);
  // It holds that row, counted from the top of what it covers.
  static bool HoldsRow(const Kept& kept, int row);
  // Every place and size of the component and its cells lies where moving
  // it by whole zoomed pixels moves each of its zoomed edges alike (the zoom
  // truncates towards zero).
  static bool PlacesMoveAlike(const CUIComponent& c);
  static bool SameContext(const DrawContext& a, const DrawContext& b);
  // The target is an ARGB32 image; the scratch is of its size.
  bool UseTarget(cairo_t* cr);
  // Its kept copy brought up to date, or how else it is to be drawn;
  // shows is the box round what shows of it, which the copy then holds.
  Prepared Prepare(CUIComponent& component, const DrawContext& context, const pellora::gfx::Rect& drawn,
                   const pellora::gfx::Rect& shows);
  // The rectangle to draw of a component whose needed box the frame knows:
  // a resize step draws only what shows, other frames all it covers.
  pellora::gfx::Rect ToDraw(const pellora::gfx::Rect& covers, const pellora::gfx::Rect& needed) const;
  // Of each row of an area, the spans hidden so far, sorted and apart.
  using HiddenRows = std::vector<std::vector<std::pair<int, int>>>;
  // Adds to m_spans what of row y from left to right hidden leaves.
  void AddShownSpans(const std::vector<std::pair<int, int>>& hidden, int y, int left, int right);
  // Some of shown (within area) is left by what the rows have hidden.
  static bool ShowsThrough(const HiddenRows& hidden, const pellora::gfx::Rect& area, const pellora::gfx::Rect& shown);
  // The box round what the rows have hidden leaves of shown (within area);
  // empty when they hide it all.
  static pellora::gfx::Rect ShownBox(const HiddenRows& hidden, const pellora::gfx::Rect& area,
                                     const pellora::gfx::Rect& shown);
  // Hides in the rows what the copy's opaque pixels cover of shown (within
  // area and its covers).
  static void HideUnder(HiddenRows& hidden, const pellora::gfx::Rect& area, const pellora::gfx::Rect& shown,
                        const Kept& kept);
  // Hides in the rows what the copy's opaque pixels would cover of shown
  // (within area) laid from the top left of covers: where a component just
  // sized anew is taken to hide what its copy hid. Rows the copy does not
  // hold (it showed in part only) are told by whole, the copy a resize set
  // aside when it began, where that held them opaque across.
  static void HideAsBefore(HiddenRows& hidden, const pellora::gfx::Rect& area, const pellora::gfx::Rect& shown,
                           const Kept& kept, const pellora::gfx::Rect& covers, const Kept* whole);
  // The copy the resize under way set aside of component, when it holds
  // all it covers; else null.
  const Kept* WholeSetAside(const CUIComponent* component) const;
  static void Hide(std::vector<std::pair<int, int>>& hidden, int left, int right);
  // Of held (within covers) on image, where the component was drawn alone.
  static void FindRuns(Kept& kept, cairo_surface_t* image, const pellora::gfx::Rect& covers,
                       const pellora::gfx::Rect& held);
  // Its runs and a copy of what holds ink of held (buffer pixels, within
  // covers) on image (into when of that size); false when no copy could be
  // made.
  static bool TakePixels(Kept& kept, cairo_surface_t* image, const pellora::gfx::Rect& covers,
                         const pellora::gfx::Rect& held, cairo_surface_t* into);
  // Where the kept pixels lie on the buffer.
  static pellora::gfx::Rect PixelsAt(const Kept& kept);
  bool UseSurfaceSize(int width, int height);
  // The copy, of a component whose looks are these now, shows it as drawn
  // there this frame: then it is marked so.
  bool StillShows(Kept& kept, const CUIComponent& component, const DrawContext& context,
                  const pellora::gfx::Rect& drawn, const pellora::gfx::Rect& covers,
                  const std::vector<std::uint8_t>& looks);
  // The kept pixels, moved by whole pixels, are those of the component
  // drawn where it is now.
  static bool Moved(const Kept& kept, const CUIComponent& component, const DrawContext& context,
                    const pellora::gfx::Rect& drawn, const pellora::gfx::Rect& covers);
  // Room for pixels more; false when what this frame uses leaves none.
  bool MakeRoom(long long pixels);
  // What it keeps grew (or shrank) by pixels.
  void CountPixels(long long pixels) {
    m_pixels += pixels;
    m_budget.Count(this, pixels);
  }
  void Forget(Kept& kept);
  void Clear();
  using KeptMap = std::unordered_map<const CUIComponent*, Kept>;
  // Its pixels, for the new copy, with the copy set aside (a resize's first
  // step, when none is yet: then none) or taken out of m_kept. Not set
  // aside, it is left in m_kept when inPlace is given, pointed to there:
  // the new copy is made in it, on the memory its runs and looks held, and
  // until then it counts no pixels and is not given up for room. What
  // makes none then takes it out (Drop).
  cairo_surface_t* SetAsideOrTake(KeptMap::iterator found, Kept** inPlace = nullptr);
  void Drop(const CUIComponent* component, Kept* inPlace) {
    if (inPlace) m_kept.erase(component);
  }
  void ForgetSetAside();
  // KeptPixelBudget::Store: every copy and the scratch let go of.
  void GiveUpCopies() override;

  // A transparent surface of the buffer's size that components are drawn
  // on alone, one after another.
  struct Scratch {
    Scratch() = default;
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    // Of that size from now on; false when it cannot be made.
    bool Use(int width, int height);
    // None from now on, until used again.
    void Release();
    // Drawing on the pixels of other (of a fresh scratch, once), from a
    // thread of its own: other's surface is flushed first and marked
    // dirty after.
    bool Share(const Scratch& other);
    // made as its surface (it had none); false when made failed.
    bool Take(cairo_surface_t* made, int width, int height);
    // The component drawn alone, within held only when that is less than
    // all it covers; held is cleared first.
    void Draw(CUIComponent& component, const DrawContext& context, const pellora::gfx::Rect& covers,
              const pellora::gfx::Rect& held);

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    std::unique_ptr<pellora::gfx::Graphics> graphics;
    int width = 0;
    int height = 0;
  };
  // The part PaintAll is painting.
  struct Part {
    CUIComponentList* list;
    pellora::gfx::Rect area;
    const std::vector<pellora::gfx::Rect>* drawnBounds;
    size_t at = 0;  // the index of the component PaintAll looks at
    // Whether its components are drawn on the worker threads, told at the
    // first one looked at; those from triedFrom up were handed over.
    static constexpr size_t kNotTried = static_cast<size_t>(-1);
    bool told = false, onWorkers = false;
    size_t triedFrom = kNotTried;
    size_t resized = 0;  // how many found drawn at another size so far
    bool handedOver = false;  // some were drawn on the worker threads
  };
  // A store that kept this many pixels asks the heap to give back what it
  // freed when it goes.
  static constexpr long long kMuchToGiveBack = 1LL << 20;
  // From this many found drawn at another size in a part, the rest of it
  // is handed over to the worker threads; when at least this many were
  // sized anew, from the first.
  static constexpr size_t kResizedOnWorkers = 32;
  // Copies laid down on the worker threads are laid in this many bands of
  // rows for each thread, so that a thread done early takes another.
  static constexpr size_t kBandsForEachThread = 2;
  // While a frame lays its components down: when the canvas keeps nothing
  // yet (its first frame, or the first at another buffer size), or many of
  // the part's components are drawn at a new size (whose captions no
  // thread has laid out), those that meet the part's area and whose copies
  // no longer show them are drawn and kept on the worker threads, when
  // there are enough of them, on the canvas's scratch (no thread holds one
  // of its own). Only then: later frames find the captions they shape in
  // this thread's layouts. They are handed over in waves, each after those
  // above that can hide it: what their copies wholly hide is not drawn.
  void KeepNewOnWorkers(Part& part, const DrawContext& context);

  KeptPixelBudget& m_budget;
  int m_width = 0;
  int m_height = 0;
  Scratch m_scratch;
  Part* m_part = nullptr;  // while PaintAll runs
  KeptMap m_kept;
  // The copies a resize replaced, as they were before it: its undo lays
  // them down again (counted in the pixels kept).
  KeptMap m_before;
  long long m_pixels = 0;
  size_t m_madeOnWorkers = 0;
  std::uint64_t m_frame = 0;
  bool m_sizedAnew = false, m_sizingFrame = false;
  size_t m_sizedCount = 0;  // of the last SizedAnew
  std::uint64_t m_frameLookedForRoom = 0;
  std::vector<std::uint8_t> m_looks;  // the component's looks now, reused
  std::optional<pellora::gfx::DeviceClip> m_clip;  // of the part being painted
  std::vector<Span> m_spans;                           // PaintAll's, reused
  std::vector<Item> m_items;                           // PaintAll's, reused
  HiddenRows m_hidden;
};
