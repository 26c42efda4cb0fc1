// Drawing by hand on a Cairo image (opaque boxes, kept pixels laid down,
// kept drawings) must give each pixel Cairo itself gives.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/HandDrawing.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/KeptDrawings.h"
#include "platform/gfx/Surface.h"
#include "platform/WorkerPool.h"

using pellora::gfx::Color;
using pellora::gfx::Graphics;
using pellora::gfx::Rect;
using pellora::gfx::Surface;

namespace {

// Premultiplied pixels of every alpha, some clear, some opaque.
cairo_surface_t* RandomPixels(int width, int height, unsigned seed) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  std::mt19937 random(seed);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned pick = random() % 8;
      const unsigned a = pick == 0 ? 0 : pick == 1 ? 255 : random() % 256;
      auto channel = [&] { return a == 0 ? 0u : static_cast<unsigned>(random() % (a + 1)); };
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = a << 24 | channel() << 16 | channel() << 8 | channel();
    }
  cairo_surface_mark_dirty(s);
  return s;
}

// A background of varied, partly transparent pixels.
void Fill(Surface& surface, unsigned seed) {
  cairo_surface_t* noise = RandomPixels(surface.GetWidth(), surface.GetHeight(), seed);
  cairo_t* cr = surface.Context();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, noise, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(noise);
}

std::string FirstDifference(Surface& a, Surface& b) {
  cairo_surface_flush(a.CairoSurface());
  cairo_surface_flush(b.CairoSurface());
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// Two rectangles of clip and a move of user space, as a part of a frame
// drawn under a translated transform has them.
void ClipAndMove(cairo_t* cr) {
  cairo_rectangle(cr, 3, 4, 40, 30);
  cairo_rectangle(cr, 50, 10, 33, 47);
  cairo_clip(cr);
  cairo_translate(cr, 6, -2);
}

}  // namespace

TEST(HandDrawing, LaidDownPixelsAreWhatCairosOverGives) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Surface byHand(90, 70), byCairo(90, 70);
    Fill(byHand, seed);
    Fill(byCairo, seed);
    cairo_surface_t* pixels = RandomPixels(37, 23, seed + 100);
    const Rect from{9, 11, 37, 23}, only{10, 12, 30, 20};
    ClipAndMove(byHand.Context());
    ASSERT_TRUE(pellora::gfx::DeviceClipOf(byHand.Context()));
    pellora::gfx::LayDownPixels(byHand.Context(), pixels, from, only);
    cairo_t* cr = byCairo.Context();
    ClipAndMove(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, pixels, from.x, from.y);
    cairo_rectangle(cr, only.x, only.y, only.width, only.height);
    cairo_fill(cr);
    cairo_surface_destroy(pixels);
    EXPECT_EQ(FirstDifference(byHand, byCairo), "");
  }
}

TEST(HandDrawing, AnOpaqueBoxIsWhatCairosFillGives) {
  Surface byHand(90, 70), byCairo(90, 70);
  Fill(byHand, 7);
  Fill(byCairo, 7);
  ClipAndMove(byHand.Context());
  ClipAndMove(byCairo.Context());
  Graphics graphics(byHand.Context());
  const Color colours[] = {Color(0xFFFF0000), Color(0xFF123456), Color(0x80FFFFFF)};
  int at = 0;
  for (const Color& colour : colours) {
    const Rect box{at, at + 1, 45, 50};
    at += 9;
    graphics.FillRectangle(pellora::gfx::SolidBrush(colour), box);
    cairo_t* cr = byCairo.Context();
    cairo_set_source_rgba(cr, colour.R() / 255.0, colour.G() / 255.0, colour.B() / 255.0, colour.A() / 255.0);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
  }
  EXPECT_EQ(FirstDifference(byHand, byCairo), "");
}

TEST(HandDrawing, NoHandWhereCairoMustDrawItself) {
  struct Case {
    const char* what;
    void (*set)(cairo_t*);
  };
  const Case cases[] = {
      {"scaled", [](cairo_t* cr) { cairo_scale(cr, 2, 2); }},
      {"moved by half a pixel", [](cairo_t* cr) { cairo_translate(cr, 0.5, 0); }},
      {"a round clip", [](cairo_t* cr) {
         cairo_arc(cr, 20, 20, 10, 0, 2 * M_PI);
         cairo_clip(cr);
       }},
      {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface surface(40, 40);
    c.set(surface.Context());
    EXPECT_FALSE(pellora::gfx::DeviceClipOf(surface.Context()));
  }
  cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(rgb);
  EXPECT_FALSE(pellora::gfx::DeviceClipOf(cr));
  cairo_destroy(cr);
  cairo_surface_destroy(rgb);
}

TEST(HandDrawing, AKeptDrawingLaidDownElsewhereIsWhatDrawingItThereGives) {
  // A tracker-like drawing: a dashed two-pixel frame, boxes, a soft line.
  auto drawing = [](int left, int top) {
    return [left, top](Graphics& g) {
      pellora::gfx::Pen dashed(Color(0xFFFF0000), 2.0f);
      dashed.SetDashStyle(pellora::gfx::DashStyle::Dash);
      g.DrawRectangle(dashed, Rect{left, top, 41, 23});
      g.FillRectangle(pellora::gfx::SolidBrush(Color(0xFFFF0000)), Rect{left, top, 7, 7});
      g.FillRectangle(pellora::gfx::SolidBrush(Color(0xFFFFFFFF)), Rect{left + 1, top + 1, 5, 5});
      g.DrawLine(pellora::gfx::Pen(Color(0xC0008000), 1.0f), {left, top + 20}, {left + 40, top + 3});
    };
  };
  pellora::gfx::KeptDrawings kept;
  Surface first(120, 90), moved(120, 90), direct(120, 90);
  for (Surface* s : {&first, &moved, &direct}) Fill(*s, 3);
  for (Surface* s : {&first, &moved, &direct}) cairo_translate(s->Context(), 4, 5);
  Graphics g1(first.Context()), g2(moved.Context()), g3(direct.Context());
  kept.Draw(g1, {41, 23, 0, 0, 0, 0}, Rect{8, 9, 45, 27}, drawing(10, 11));
  kept.Draw(g2, {41, 23, 0, 0, 0, 0}, Rect{35, 47, 45, 27}, drawing(37, 49));
  drawing(37, 49)(g3);
  EXPECT_EQ(FirstDifference(moved, direct), "");
}

namespace {

// A row written as letters: '.' clear, '#' opaque, 'h' half covered.
std::vector<std::uint32_t> RowOf(const std::string& pixels) {
  std::vector<std::uint32_t> row;
  for (char c : pixels) row.push_back(c == '#' ? 0xFF102030u : c == 'h' ? 0x80081018u : 0u);
  return row;
}

// The row read one pixel after another.
pellora::gfx::RowSpans PlainSpans(const std::vector<std::uint32_t>& row) {
  const int width = static_cast<int>(row.size());
  pellora::gfx::RowSpans spans;
  int first = 0, last = width;
  while (first < width && row[first] == 0) ++first;
  while (last > first && row[last - 1] == 0) --last;
  spans.inkFirst = first;
  spans.inkLast = last;
  int best = 0;
  for (int x = first; x < last;) {
    if ((row[x] >> 24) != 0xFF) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < last && (row[x] >> 24) == 0xFF) ++x;
    if (x - start > best) {
      best = x - start;
      spans.opaqueFirst = start;
      spans.opaqueLast = x;
    }
  }
  return spans;
}

std::string Shown(const pellora::gfx::RowSpans& s) {
  return "ink [" + std::to_string(s.inkFirst) + "," + std::to_string(s.inkLast) + ") opaque [" +
         std::to_string(s.opaqueFirst) + "," + std::to_string(s.opaqueLast) + ")";
}

}  // namespace

// A kept copy's rows tell what it hides (its longest opaque run) and what
// to lay down (from its first inked pixel to its last), across the groups
// of pixels the scan reads at once and the ones left at a row's end.
TEST(HandDrawing, ARowsInkAndLongestOpaqueRunAreFoundWhereverTheyLie) {
  struct Case {
    const char* row;
    int inkFirst, inkLast, opaqueFirst, opaqueLast;
  } cases[] = {
      {"", 0, 0, 0, 0},
      {"......", 6, 6, 0, 0},
      {".........", 9, 9, 0, 0},
      {"#", 0, 1, 0, 1},
      {"h", 0, 1, 0, 0},
      {"########", 0, 8, 0, 8},
      {"..h....h..", 2, 8, 0, 0},
      {"...#####...", 3, 8, 3, 8},
      // The first of two longest runs, whether in the same group or not.
      {"##.##", 0, 5, 0, 2},
      {"####h####", 0, 9, 0, 4},
      {"..###h###h####..", 2, 14, 10, 14},
      // A run that starts inside a group of four and ends in a later one.
      {".h.#########h..", 1, 13, 3, 12},
      // Reaching the row's end, past the last whole group.
      {"h........######", 0, 15, 9, 15},
      {"#h#h#h#h#h#h#h##", 0, 16, 14, 16},
      {".....h.........", 5, 6, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint32_t> row = RowOf(c.row);
    const pellora::gfx::RowSpans spans = pellora::gfx::SpansOfRow(row.data(), static_cast<int>(row.size()));
    pellora::gfx::RowSpans expected;
    expected.inkFirst = c.inkFirst;
    expected.inkLast = c.inkLast;
    expected.opaqueFirst = c.opaqueFirst;
    expected.opaqueLast = c.opaqueLast;
    EXPECT_EQ(Shown(spans), Shown(expected)) << "row \"" << c.row << "\"";
  }
  // Rows of every short length and mixture read as pixel by pixel.
  std::mt19937 random(7);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string pixels(random() % 40, '.');
    const unsigned opaqueShare = random() % 5;
    for (char& p : pixels) {
      const unsigned pick = random() % 6;
      p = pick < opaqueShare ? '#' : pick == 5 ? 'h' : '.';
    }
    const std::vector<std::uint32_t> row = RowOf(pixels);
    ASSERT_EQ(Shown(pellora::gfx::SpansOfRow(row.data(), static_cast<int>(row.size()))), Shown(PlainSpans(row)))
        << "row \"" << pixels << "\"";
  }
}

namespace {

// Rows of runs: each row clear, opaque or half covered in stretches of
// its own lengths, so that long opaque runs start and end anywhere.
cairo_surface_t* RowsOfRuns(int width, int height, unsigned seed) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  std::mt19937 random(seed);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    std::string pixels;
    const unsigned longest = 1 + random() % 24;
    while (static_cast<int>(pixels.size()) < width) pixels.append(1 + random() % longest, ".#h#"[random() % 4]);
    pixels.resize(static_cast<size_t>(width));
    const std::vector<std::uint32_t> row = RowOf(pixels);
    std::memcpy(data + y * stride, row.data(), row.size() * 4);
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// The first pixel of copy that is not the one of rect on image.
std::string FirstCopyDifference(cairo_surface_t* image, const Rect& rect, cairo_surface_t* copy) {
  if (cairo_image_surface_get_width(copy) != rect.width || cairo_image_surface_get_height(copy) != rect.height)
    return "size " + std::to_string(cairo_image_surface_get_width(copy)) + "x" +
           std::to_string(cairo_image_surface_get_height(copy));
  cairo_surface_flush(copy);
  const unsigned char* from = cairo_image_surface_get_data(image);
  const unsigned char* to = cairo_image_surface_get_data(copy);
  const int fromStride = cairo_image_surface_get_stride(image), toStride = cairo_image_surface_get_stride(copy);
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x)
      if (std::memcmp(from + (rect.y + y) * fromStride + (rect.x + x) * 4, to + y * toStride + x * 4, 4) != 0)
        return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// Every byte of an image's memory (its padding too) set to a mark that a
// copy must leave nowhere.
void Scribble(cairo_surface_t* image) {
  cairo_surface_flush(image);
  std::memset(cairo_image_surface_get_data(image), 0x5A,
              static_cast<size_t>(cairo_image_surface_get_stride(image)) * cairo_image_surface_get_height(image));
  cairo_surface_mark_dirty(image);
}

}  // namespace

// A kept copy made anew at each step of a resize is made on the memory of
// the one before: whether it grew or shrank, and whichever way it is
// made, it holds the pixels of its rectangle and nothing the old one
// left; made while its rows' opaque runs are found, those are the runs
// the rows' own scan finds.
TEST(HandDrawing, ACopyMadeOnAnEarlierOnesMemoryIsItsRectangleAndItsRunsAreTheRows) {
  cairo_surface_t* image = RowsOfRuns(120, 90, 5);
  const Rect steps[] = {
      {10, 8, 30, 20}, {10, 8, 37, 27}, {10, 8, 44, 34}, {10, 8, 51, 41},  // growing
      {3, 5, 44, 34},  {3, 5, 37, 27},  {3, 5, 30, 20},  {3, 5, 23, 13},   // shrinking
      {0, 0, 1, 1},    {7, 2, 113, 88}, {40, 30, 9, 60}, {1, 1, 3, 2},     // far apart
      {5, 6, 97, 4},   {5, 6, 98, 4},   {5, 6, 4, 77},   {0, 0, 120, 90},
  };
  for (const bool findingRuns : {false, true}) {
    SCOPED_TRACE(findingRuns ? "finding runs" : "copying alone");
    cairo_surface_t* copy = nullptr;
    for (const Rect& rect : steps) {
      SCOPED_TRACE(std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
                   std::to_string(rect.height));
      if (copy) Scribble(copy);
      std::vector<std::pair<int, int>> runs(static_cast<size_t>(rect.height), {-1, -1});
      copy = findingRuns ? pellora::gfx::CopyPixelsFindingOpaque(image, rect, copy, runs.data())
                         : pellora::gfx::CopyPixelsByHand(image, rect, copy);
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(FirstCopyDifference(image, rect, copy), "");
      if (!findingRuns) continue;
      const unsigned char* data = cairo_image_surface_get_data(image);
      const int stride = cairo_image_surface_get_stride(image);
      for (int y = 0; y < rect.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (rect.y + y) * stride) + rect.x;
        const pellora::gfx::RowSpans plain = PlainSpans(std::vector<std::uint32_t>(row, row + rect.width));
        ASSERT_EQ(runs[static_cast<size_t>(y)], std::make_pair(plain.opaqueFirst, plain.opaqueLast)) << "row " << y;
      }
    }
    cairo_surface_destroy(copy);
  }
  // Not an image of its own kind: a new one is made.
  cairo_surface_t* other = cairo_image_surface_create(CAIRO_FORMAT_A8, 30, 20);
  cairo_surface_t* copy = pellora::gfx::CopyPixelsByHand(image, Rect{2, 3, 30, 20}, other);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(cairo_image_surface_get_format(copy), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(FirstCopyDifference(image, Rect{2, 3, 30, 20}, copy), "");
  cairo_surface_destroy(copy);
  cairo_surface_destroy(image);
}

// The steps of a resize after its first find room on the memory of the
// step before: a copy that grew past its memory gets room for as much
// growth again, twice, and one that shrank stays where it was.
TEST(HandDrawing, TheStepsOfAResizeMakeTheirCopiesOnMemoryTheyHave) {
  cairo_surface_t* image = RowsOfRuns(160, 120, 9);
  struct Case {
    const char* what;
    Rect from, to;
    bool samePlace;
  } cases[] = {
      {"the same size", {0, 0, 60, 24}, {3, 3, 60, 24}, true},
      {"shrunk", {0, 0, 60, 24}, {0, 0, 53, 17}, true},
      {"shrunk to less than half", {0, 0, 60, 24}, {0, 0, 20, 10}, false},
  };
  for (const Case& c : cases) {
    cairo_surface_t* copy = pellora::gfx::CopyPixelsByHand(image, c.from, nullptr);
    const unsigned char* was = cairo_image_surface_get_data(copy);
    copy = pellora::gfx::CopyPixelsByHand(image, c.to, copy);
    EXPECT_EQ(cairo_image_surface_get_data(copy) == was, c.samePlace) << c.what;
    EXPECT_EQ(FirstCopyDifference(image, c.to, copy), "") << c.what;
    cairo_surface_destroy(copy);
  }
  // Growing by 7 both ways: the step that outgrows its memory makes room
  // for the two after it.
  cairo_surface_t* copy = pellora::gfx::CopyPixelsByHand(image, Rect{0, 0, 60, 24}, nullptr);
  copy = pellora::gfx::CopyPixelsByHand(image, Rect{0, 0, 67, 31}, copy);
  const unsigned char* grown = cairo_image_surface_get_data(copy);
  for (const Rect& step : {Rect{0, 0, 74, 38}, Rect{0, 0, 81, 45}}) {
    copy = pellora::gfx::CopyPixelsByHand(image, step, copy);
    EXPECT_EQ(cairo_image_surface_get_data(copy), grown) << step.width << "x" << step.height;
    EXPECT_EQ(FirstCopyDifference(image, step, copy), "");
  }
  cairo_surface_destroy(copy);
  cairo_surface_destroy(image);
}

namespace {

// The raw premultiplied bytes of two images of one size differ first there.
std::string FirstByteDifference(Surface& a, Surface& b) {
  cairo_surface_flush(a.CairoSurface());
  cairo_surface_flush(b.CairoSurface());
  const unsigned char* pa = cairo_image_surface_get_data(a.CairoSurface());
  const unsigned char* pb = cairo_image_surface_get_data(b.CairoSurface());
  const int stride = cairo_image_surface_get_stride(a.CairoSurface());
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x)
      if (std::memcmp(pa + y * stride + x * 4, pb + y * stride + x * 4, 4) != 0)
        return std::to_string(x) + "," + std::to_string(y);
  return "";
}

}  // namespace

// Trackers of a large selection are laid down together by the worker
// threads, over rows of their own: each pixel must come out as laying
// them down one after another makes it, where they overlap (a soft line
// over another drawing's pixels), across the rows the threads split,
// under a clip of two rectangles, and with more kinds than are kept.
TEST(HandDrawing, ManyKeptDrawingsLaidDownTogetherAreWhatLayingThemDownInTurnGives) {
  pellora::workers::LimitThreads(4);
  struct Restore {
    ~Restore() { pellora::workers::LimitThreads(0); }
  } restore;
  auto drawing = [](const Rect& box) {
    return [box](Graphics& g) {
      pellora::gfx::Pen dashed(Color(0xFFFF0000), 2.0f);
      dashed.SetDashStyle(pellora::gfx::DashStyle::Dash);
      g.DrawRectangle(dashed, Rect{box.x + 2, box.y + 2, box.width - 4, box.height - 4});
      g.FillRectangle(pellora::gfx::SolidBrush(Color(0xFFFF0000)), Rect{box.x + 1, box.y + 1, 7, 7});
      g.FillRectangle(pellora::gfx::SolidBrush(Color(0xFFFFFFFF)), Rect{box.x + 2, box.y + 2, 5, 5});
      g.DrawLine(pellora::gfx::Pen(Color(0x90008000), 1.0f), {box.x + 1, box.y + box.height - 2},
                 {box.x + box.width - 2, box.y + 1});
    };
  };
  for (const int kinds : {3, 90}) {
    std::mt19937 random(static_cast<unsigned>(kinds));
    std::vector<pellora::gfx::KeptDrawings::Piece> pieces;
    for (int i = 0; i < 400; ++i) {
      const int kind = static_cast<int>(random() % static_cast<unsigned>(kinds));
      const Rect box{static_cast<int>(random() % 300) - 20, static_cast<int>(random() % 220) - 20, 20 + kind % 40,
                     14 + kind % 23};
      pieces.push_back({{box.width, box.height, kind, 0, 0, 0}, box});
    }
    Surface together(300, 200), inTurn(300, 200);
    for (Surface* s : {&together, &inTurn}) {
      Fill(*s, 11);
      cairo_translate(s->Context(), 3, -4);
      cairo_rectangle(s->Context(), 10, 12, 150, 170);
      cairo_rectangle(s->Context(), 170, 0, 120, 90);
      cairo_clip(s->Context());
    }
    pellora::gfx::KeptDrawings shared, alone;
    {
      Graphics g(together.Context());
      shared.DrawMany(g, pieces, [&](Graphics& on, size_t i) { drawing(pieces[i].bounds)(on); });
      Graphics h(inTurn.Context());
      for (const auto& piece : pieces) alone.Draw(h, piece.key, piece.bounds, drawing(piece.bounds));
    }
    EXPECT_EQ(FirstByteDifference(together, inTurn), "") << kinds << " kinds";
  }
}
