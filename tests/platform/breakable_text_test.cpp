// Captions broken into lines from their text shaped unwrapped are what
// Pango's own layout of the text at that width gives, field for field and
// pixel for pixel, or left to Pango: texts of Latin and Hangul, spaces,
// words longer than the line, kerning and ligatures, every size, width,
// alignment and wrap mode a caption may have.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/BreakableText.h"
#include "platform/gfx/ShapedText.h"
#include "platform/gfx/Surface.h"
#include "tests/platform/caption_layout.h"

namespace {

using pellora::gfx::BreakableText;
using pellora::gfx::ShapedText;

// A caption's layout as the canvas makes it; width -1: unwrapped.
PangoLayout* CaptionLayout(cairo_t* cr, const std::string& text, const char* face, int pixels, int width,
                           PangoWrapMode wrap, PangoAlignment alignment) {
  // The size is set absolute, so pixels are device pixels, not points: 12 gives 12 * PANGO_SCALE =
  // 12288 Pango units. The layout takes its own copy of the description, so it is freed as soon as
  // the layout is made.
  PangoFontDescription* font = pango_font_description_from_string(face);
  pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
  PangoLayout* layout = NewCaptionLayout(cr, text, font, alignment);
  pango_font_description_free(font);
  // Without a width the layout stays as NewCaptionLayout left it, one line per paragraph, and the
  // wrap mode is not set, since Pango uses it only once a width is given.
  if (width >= 0) {
    pango_layout_set_width(layout, width);
    pango_layout_set_wrap(layout, wrap);
  }
  return layout;
}

// Formats a box as "x,y wxh"; for example, Rect(0, -2, 100, 14) gives "0,-2 100x14".
std::string Rect(int x, int y, int w, int h) {
  std::ostringstream out;
  out << x << ',' << y << ' ' << w << 'x' << h;
  return out.str();
}

// Every field of each, as text: equal texts are equal captions.
std::string Described(const ShapedText& text) {
  // All positions and sizes are written in Pango units. When two captions differ, the assertion
  // that compares these strings shows exactly which line, run or glyph is different.
  std::ostringstream out;
  out << (text.byPango ? "by Pango " : "") << '[' << text.text << "] wrap " << text.wrapWidth << " align "
      << text.alignment << (text.ellipsized ? " cut" : "") << " logical "
      << Rect(text.logical.x, text.logical.y, text.logical.width, text.logical.height) << '\n';
  // Each line lists its start index, origin, baseline, ink box and width, and then each run's
  // font, offset and glyph index@position in order. A glyph moved by a single unit therefore
  // changes the text.
  for (const pellora::gfx::ShapedLine& line : text.lines) {
    out << " line at " << line.startIndex << " origin " << line.originX << " baseline " << line.baseline << " box "
        << Rect(line.left, line.top, line.right - line.left, line.bottom - line.top) << " width " << line.width << '\n';
    for (const pellora::gfx::ShapedRun& run : line.glyphs->runs) {
      out << "  run " << run.font << " at " << run.x << ',' << run.y << ':';
      for (const pellora::gfx::ShapedRun::Glyph& glyph : run.glyphs)
        out << ' ' << glyph.index << '@' << glyph.x << ',' << glyph.y;
      out << '\n';
    }
  }
  return out.str();
}

// The width is in Pango units, and the face defaults to Arial. A case written with five values in
// braces therefore takes Arial, and only the shared-piece cases name a face of their own.
struct Case {
  std::string text;
  int pixels;
  int width;  // Pango units
  PangoWrapMode wrap;
  PangoAlignment alignment;
  const char* face = "Arial";
};

// Labels a case in failure messages. Only the two wrap modes the tests use are told apart, so any
// mode other than word is printed as "word or char".
std::string Named(const Case& c) {
  std::ostringstream out;
  out << '[' << c.text << "] " << c.face << ' ' << c.pixels << " px, width " << c.width
      << (c.wrap == PANGO_WRAP_WORD ? ", word" : ", word or char") << ", alignment " << c.alignment;
  return out.str();
}

// The caption broken from its unwrapped text (null: left to Pango), and
// the layout Pango makes of it.
struct Broken {
  // Null when BreakableText::Of or Wrapped declined, meaning the caption is left to Pango. The
  // Pango layout belongs to this struct and is released when it is destroyed.
  std::shared_ptr<const ShapedText> ours;
  PangoLayout* pango = nullptr;
  ~Broken() {
    if (pango) g_object_unref(pango);
  }
};

// The unwrapped layout is shaped first and released right after Of, before any Wrapped call. The
// reference layout is then made at the case's width with the same font, wrap mode and alignment,
// so both sides start from the same text.
void Break(cairo_t* cr, const Case& c, Broken& broken) {
  PangoLayout* unwrapped = CaptionLayout(cr, c.text, c.face, c.pixels, -1, c.wrap, c.alignment);
  const std::unique_ptr<const BreakableText> breakable = BreakableText::Of(unwrapped);
  g_object_unref(unwrapped);
  broken.pango = CaptionLayout(cr, c.text, c.face, c.pixels, c.width, c.wrap, c.alignment);
  // Wrapped may also return null for a width it will not break, and that leaves ours null as well.
  if (breakable) broken.ours = breakable->Wrapped(c.width, c.wrap, c.alignment);
}

}  // namespace

// Texts of the words captions are made of, at random sizes, widths,
// alignments and wrap modes: every caption broken is Pango's, each piece
// shaped afresh (cold) or found shaped for earlier captions (warm).
TEST(BreakableText, RandomCaptionsBreakAsPangoLaysThemOut) {
  // The words cover Latin, digits and Hangul, kerning pairs (AV, To, Ty), ligature candidates (fi,
  // ffl, office), a word longer than most lines, punctuation, a double space and mixed scripts
  // inside one word.
  const char* words[] = {"Caption",
                         "123",
                         "한글",
                         "r7",
                         "AV",
                         "To",
                         "Ty",
                         "fi",
                         "ffl",
                         "fft",
                         "office",
                         "x",
                         "Supercalifragilistic",
                         "WAVE",
                         "a.b,c!",
                         "(quote)",
                         "  ",
                         "한",
                         "글자테스트",
                         "Mixed한글Latin",
                         "-dash-",
                         "9",
                         "AVAVAV",
                         "Tyre"};
  // The face string goes to pango_font_description_from_string, so each entry picks a weight or a
  // style of the same family.
  const char* faces[] = {"Arial", "Arial Bold", "Arial Italic"};
  // The surface is used only for its context, on which every layout here is made and measured.
  pellora::gfx::Surface surface(8, 8);
  // The cold pass forgets shared pieces before each caption. The warm pass forgets them only here,
  // once, so pieces from up to 3000 earlier captions can be reused.
  for (bool warm : {false, true}) {
    pellora::gfx::ForgetSharedPieces();
    for (unsigned seed : {1u, 2u, 3u}) {
      // Warm seeds are 11, 12 and 13, so the warm pass breaks different captions from the cold
      // pass instead of replaying the same ones.
      std::mt19937 random(seed + (warm ? 10u : 0u));
      for (int i = 0; i < 1000; ++i) {
        if (!warm) pellora::gfx::ForgetSharedPieces();
        Case c;
        c.face = faces[random() % std::size(faces)];
        // Each caption has one to five words. There is a one-in-four chance of a double space
        // between them, and one-in-eight chances of a leading and of a trailing space.
        const int count = 1 + static_cast<int>(random() % 5);
        for (int w = 0; w < count; ++w) {
          if (w) c.text += random() % 4 == 0 ? "  " : " ";
          c.text += words[random() % std::size(words)];
        }
        if (random() % 8 == 0) c.text = " " + c.text;
        if (random() % 8 == 0) c.text += " ";
        // Sizes run from 8 to 20 pixels. The alignment takes values 0, 1 and 2, which in Pango's
        // enum are left, centre and right.
        c.pixels = 8 + static_cast<int>(random() % 13);
        c.wrap = random() % 2 ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR;
        c.alignment = static_cast<PangoAlignment>(random() % 3);
        // The natural, unwrapped width is measured so the chosen widths scale with the text.
        // whole.width is the logical width in Pango units.
        PangoLayout* unwrapped = CaptionLayout(surface.Context(), c.text, c.face, c.pixels, -1, c.wrap, c.alignment);
        PangoRectangle whole;
        pango_layout_get_extents(unwrapped, nullptr, &whole);
        // In one case in three the width is any Pango unit from 0 to whole.width + 2999. Otherwise
        // it is a whole number of pixels: with whole.width 51200 (50 px) that gives 1 to 53 px, so
        // some widths fit the whole text.
        g_object_unref(unwrapped);
        // Whole pixels as the canvas asks, and odd widths between.
        c.width = random() % 3 == 0 ? static_cast<int>(random() % static_cast<unsigned>(whole.width + 3000))
                                    : PANGO_SCALE * (1 + static_cast<int>(random() % (whole.width / PANGO_SCALE + 3)));
        Broken broken;
        Break(surface.Context(), c, broken);
        // Captions that BreakableText leaves to Pango are skipped, so only the captions it
        // actually breaks are held against Pango.
        if (!broken.ours) continue;
        // ShapeOf reads Pango's own wrapped layout into the same structure, so both sides are
        // described by the same function.
        ASSERT_EQ(Described(*broken.ours), Described(*pellora::gfx::ShapeOf(broken.pango)))
            << (warm ? "warm" : "cold") << ", seed " << seed << ", " << Named(c);
      }
    }
  }
}

// Cases where a fault would show, each either broken as Pango does or left
// to Pango as named.
TEST(BreakableText, HardCasesBreakAsPangoOrAreLeftToIt) {
  // One pixel in Pango units. The raw widths below are also whole pixels: 147456 is 144 px, 54272
  // is 53 px, 89088 is 87 px, 27648 is 27 px, 12288 is 12 px and 4096 is 4 px.
  constexpr int kPx = PANGO_SCALE;
  struct HardCase {
    const char* name;
    Case c;
    bool ours;  // false: left to Pango
  } cases[] = {
      {"the benchmark's caption, wrapped once",
       {"Caption 123 한글 r7", 12, 60 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"the benchmark's caption, centred",
       {"Caption 123 한글 r7", 12, 40 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
       true},
      {"the benchmark's caption, right",
       {"Caption 123 한글 r7", 12, 67 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_RIGHT},
       true},
      {"wider than the text", {"Caption 123 한글 r7", 12, 400 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER}, true},
      {"a line of Hangul raises the Latin after it",
       {"Caption 한글 r7", 12, 30 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT},
       true},
      {"digits of a Hangul line lower its Hangul",
       {"1 한 2 한 3", 12, 30 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT},
       true},
      {"a word broken inside",
       {"Supercalifragilistic word", 12, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"a word running over the line",
       {"Supercalifragilistic word", 12, 50 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_RIGHT},
       true},
      {"a run of spaces broken inside",
       {"Supercalifragilistic      To fft To ", 17, 147456, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"only the last space at a break takes no room",
       {"Ty     AV ", 16, 54272, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT},
       true},
      {"a space at the end counts for nothing",
       {"한  AVAVAV To fft ffl ", 10, 89088, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
       true},
      {"kerning pairs", {"AVAVAV To Ty WAVE", 14, 60 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER}, true},
      {"kerning pairs split", {"AVAVAV To Ty WAVE", 14, 45 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER}, false},
      {"ligature candidates", {"office ffl fft fi", 20, 44 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT}, true},
      {"one character", {"x", 8, 20 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_RIGHT}, true},
      {"one character wider than the line", {"x", 8, 1 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_RIGHT}, false},
      {"punctuation", {"a.b,c! (quote) -dash-", 11, 25 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}, true},
      {"Hangul broken between syllables",
       {"글자테스트 한글", 13, 30 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"Latin and Hangul in one word", {"Mixed한글Latin", 15, 40 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_CENTER}, true},
      // What follows a character wider than its line goes by rules of Pango's own.
      {"a character wider than the line",
       {"9 fft  글자테스트 123 Caption", 14, 12288, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
       false},
      {"a space alone after one", {"한 ", 11, 4096, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER}, false},
      // Shaped alone, a piece measures otherwise than in its item: Pango may fit it otherwise.
      {"a piece that measures otherwise alone",
       {"ffl ffl fi AV", 17, 27648, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
       false},
      {"paragraphs", {"Two\nparagraphs", 12, 30 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT}, false},
      {"a tab", {"Tab\there", 12, 30 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT}, false},
      {"right to left", {"abc \u05e9\u05dc\u05d5\u05dd", 12, 30 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT}, false},
      {"a soft hyphen", {"soft\u00adhyphen", 12, 20 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}, false},
      {"a character no font has",
       {"box \U000E0100\U0010FFFD", 12, 20 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       false},
  };
  // Cases run in order on one context. Shared pieces are not forgotten between them, so earlier
  // cases can leave pieces that later ones use.
  pellora::gfx::Surface surface(8, 8);
  for (const auto& [name, c, ours] : cases) {
    SCOPED_TRACE(testing::Message() << name << ": " << Named(c));
    Broken broken;
    Break(surface.Context(), c, broken);
    // Both directions are checked: declining a case marked as ours fails, and so does breaking a
    // case that is expected to be left to Pango.
    EXPECT_EQ(broken.ours != nullptr, ours);
    if (broken.ours) EXPECT_EQ(Described(*broken.ours), Described(*pellora::gfx::ShapeOf(broken.pango)));
  }
}

// Drawn from its glyphs, a caption broken so lands on the pixels Pango's
// drawing of its layout puts it on.
TEST(BreakableText, ABrokenCaptionDrawsAsPangoDrawsItsLayout) {
  constexpr int kPx = PANGO_SCALE;
  const Case cases[] = {
      {"Caption 123 한글 r7", 12, 40 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
      {"1 한 2 한 3 Latin", 17, 50 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_RIGHT},
      {"Supercalifragilistic AVAVAV office", 15, 90 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
      {"글자테스트 Mixed한글Latin", 20, 90 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
  };
  constexpr int kWide = 160, kHigh = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(Named(c));
    // drawn[0] holds the pixels from ShowShaped and drawn[1] the pixels from Pango's drawing of
    // the wrapped layout, each flattened row by row.
    std::vector<std::uint32_t> drawn[2];
    for (int by = 0; by < 2; ++by) {
      // Each drawing gets a fresh surface painted white, with the same text colour set before
      // drawing, so any pixel that differs comes from the glyphs alone.
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWide, kHigh);
      cairo_t* cr = cairo_create(surface);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
      cairo_set_source_rgb(cr, 20 / 255.0, 30 / 255.0, 40 / 255.0);
      Broken broken;
      Break(cr, c, broken);
      // Every case in this test must be broken by BreakableText; a case left to Pango would have
      // nothing to draw from glyphs.
      ASSERT_TRUE(broken.ours);
      if (by == 0) {
        // ShowShaped takes its origin as arguments, while pango_cairo_show_layout draws from the
        // current point, so the move_to places both at (5, 3).
        pellora::gfx::ShowShaped(cr, *broken.ours, 5, 3);
      } else {
        cairo_move_to(cr, 5, 3);
        pango_cairo_show_layout(cr, broken.pango);
      }
      // Cairo requires a flush before the surface's memory is read directly.
      cairo_surface_flush(surface);
      const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
      // The stride is in bytes, so dividing by 4 gives a count of 32-bit pixels. Only the first
      // kWide pixels of each row are copied, which leaves out any padding at the row's end.
      const int stride = cairo_image_surface_get_stride(surface) / 4;
      for (int y = 0; y < kHigh; ++y) drawn[by].insert(drawn[by].end(), data + y * stride, data + y * stride + kWide);
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
    }
    // Every pixel must be equal, including the antialiased edges of glyphs.
    EXPECT_TRUE(drawn[0] == drawn[1]);
  }
}

// Captions kept for every thread are broken by several at once, at widths
// whose pieces none has shaped yet: each gets Pango's lines.
TEST(BreakableText, ThreadsBreakingTheSameCaptionsAtOnceGetPangosLines) {
  constexpr int kThreads = 4;
  const std::string texts[] = {"Caption 123 한글 r7", "Caption office Tyre WAVE", "1 한 2 한 3 Latin"};
  pellora::gfx::Surface surface(8, 8);
  struct Wanted {
    const BreakableText* breakable;
    int width;
    std::string described;
  };
  // kept owns the breakable texts, and wanted holds raw pointers to them. kept lives until the end
  // of the test, after the threads are joined.
  std::vector<std::unique_ptr<const BreakableText>> kept;
  std::vector<Wanted> wanted;
  for (const std::string& text : texts) {
    PangoLayout* unwrapped =
        CaptionLayout(surface.Context(), text, "Arial", 12, -1, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT);
    kept.push_back(BreakableText::Of(unwrapped));
    g_object_unref(unwrapped);
    ASSERT_TRUE(kept.back()) << text;
    // Widths run from 60 to 150 px in steps of 3, which gives 31 widths per text and 93 in all.
    // Each expected description is computed here, before any thread starts.
    for (int width = 60; width <= 150; width += 3) {
      PangoLayout* layout = CaptionLayout(surface.Context(), text, "Arial", 12, width * PANGO_SCALE,
                                          PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT);
      wanted.push_back({kept.back().get(), width * PANGO_SCALE, Described(*pellora::gfx::ShapeOf(layout))});
      g_object_unref(layout);
    }
  }
  // Each thread pushes only into its own got[t]. The outer vector is sized before the threads
  // start and is never resized.
  std::vector<std::vector<std::string>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (const Wanted& w : wanted) {
        const auto broken = w.breakable->Wrapped(w.width, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT);
        // A null result is recorded as "left to Pango". A description always starts with "by Pango
        // " or "[", so that string never matches one.
        got[static_cast<size_t>(t)].push_back(broken ? Described(*broken) : "left to Pango");
      }
    });
  for (std::thread& thread : threads) thread.join();
  // Results are compared only after every thread has joined, in the order of wanted, so the first
  // mismatch names both the thread and the width.
  for (int t = 0; t < kThreads; ++t)
    for (size_t i = 0; i < wanted.size(); ++i)
      ASSERT_EQ(got[static_cast<size_t>(t)][i], wanted[i].described) << "thread " << t << ", width " << wanted[i].width;
}

// One caption broken at width after width, narrower and wider in random
// turn and in every wrap mode and alignment (the lines of one width made
// again for the next where they break alike): each is Pango's at its
// width.
TEST(BreakableText, ACaptionBrokenAtWidthAfterWidthIsPangosAtEach) {
  const std::string texts[] = {"Caption 2999 한글 r12", "AVAVAV Tyre WAVE office fi ffl",
                               "Supercalifragilistic 글자테스트 x", "  spaced   out 1 2 3 words  "};
  pellora::gfx::Surface surface(8, 8);
  // A fixed seed keeps the sequence of widths the same from run to run. One generator runs through
  // all four texts.
  std::mt19937 random(7);
  for (const std::string& text : texts) {
    PangoLayout* unwrapped =
        CaptionLayout(surface.Context(), text, "Arial", 12, -1, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT);
    // One breakable per text is made with word-or-char wrapping and left alignment, and then
    // serves 300 calls in every wrap mode and alignment.
    const std::unique_ptr<const BreakableText> breakable = BreakableText::Of(unwrapped);
    g_object_unref(unwrapped);
    ASSERT_TRUE(breakable) << text;
    for (int i = 0; i < 300; ++i) {
      // Widths are 8 to 207 px. The face is not given, so it defaults to Arial, matching the
      // unwrapped layout above.
      Case c{text, 12, PANGO_SCALE * (8 + static_cast<int>(random() % 200)),
             random() % 2 ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR, static_cast<PangoAlignment>(random() % 3)};
      // Now and then a width between whole pixels.
      if (random() % 4 == 0) c.width += static_cast<int>(random() % PANGO_SCALE);
      // When Wrapped declines, the step is skipped without making Pango's layout.
      const auto ours = breakable->Wrapped(c.width, c.wrap, c.alignment);
      if (!ours) continue;
      // Pango's layout is made fresh for each step, from the same case, and is released before the
      // comparison.
      PangoLayout* pango = CaptionLayout(surface.Context(), c.text, c.face, c.pixels, c.width, c.wrap, c.alignment);
      const std::string expected = Described(*pellora::gfx::ShapeOf(pango));
      g_object_unref(pango);
      ASSERT_EQ(Described(*ours), expected) << "step " << i << ", " << Named(c);
    }
  }
}

// A piece found shaped for other captions (another font, size or text
// around it) is what Pango shapes in the caption's own text, or the
// caption is left to Pango as named.
TEST(BreakableText, PiecesShapedForOtherCaptionsBreakAsPangoDoes) {
  constexpr int kPx = PANGO_SCALE;
  struct SharedCase {
    const char* name;
    // These cases are broken only for the pieces they leave behind; their own results are not
    // checked.
    std::vector<Case> before;  // broken first, leaving the pieces they shaped
    Case c;
    bool ours;  // false: left to Pango
  } cases[] = {
      {"Latin and Hangul of the benchmark's captions",
       {{"Caption 1 한글", 12, 60 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
        {"Caption 2 한글", 12, 40 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER}},
       {"Caption 2999 한글", 12, 60 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"the same words around other text",
       {{"Caption 한글 Caption", 12, 45 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT}},
       {"한글 Caption 12 Caption", 12, 45 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT},
       true},
      {"regular, then bold",
       {{"Caption 123 r7", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}},
       {"Caption 123 r7", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT, "Arial Bold"},
       true},
      {"bold, then italic",
       {{"Caption 123 한글", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT, "Arial Bold"}},
       {"Caption 123 한글", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT, "Arial Italic"},
       true},
      {"13 pixels, then 17, where pieces measure otherwise",
       {{"Caption 123 한글 r7", 13, 60 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}},
       {"Caption 123 한글 r7", 17, 60 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"a piece ending where a ligature would start",
       {{"office fi", 17, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}},
       {"office fiffl", 17, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"a word broken at a cluster edge",
       {{"Supercalifragilistic", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}},
       {"Supercalifragilistic office", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
       true},
      {"Hangul broken between syllables",
       {{"테스트글자 한글", 13, 30 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}},
       {"글자테스트 한글", 13, 30 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"Latin and Hangul in one word",
       {{"Mixed한글Latin", 15, 40 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_CENTER}},
       {"Latin한글Mixed한글Latin", 15, 40 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_CENTER},
       true},
      {"a script shaped for each caption alone",
       {{"Привет мир Caption", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT}},
       {"мир Привет Caption", 13, 50 * kPx, PANGO_WRAP_WORD_CHAR, PANGO_ALIGN_LEFT},
       true},
      {"right to left, left to Pango",
       {{"abc \u05e9\u05dc\u05d5\u05dd", 12, 30 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT}},
       {"abc \u05e9\u05dc\u05d5\u05dd", 12, 30 * kPx, PANGO_WRAP_WORD, PANGO_ALIGN_LEFT},
       false},
  };
  pellora::gfx::Surface surface(8, 8);
  for (const auto& [name, before, c, ours] : cases) {
    SCOPED_TRACE(testing::Message() << name << ": " << Named(c));
    // Forgetting here means only this case's own before list has shaped pieces, so pieces from
    // earlier cases in the table cannot leak into it.
    pellora::gfx::ForgetSharedPieces();
    // Each earlier Broken is destroyed at the end of its loop pass, which releases its Pango
    // layout; only the shared pieces it shaped stay.
    for (const Case& first : before) {
      Broken broken;
      Break(surface.Context(), first, broken);
    }
    Broken broken;
    Break(surface.Context(), c, broken);
    // As in the hard cases, both declining a case marked as ours and breaking a case expected to
    // be left to Pango count as failures.
    EXPECT_EQ(broken.ours != nullptr, ours);
    if (broken.ours) EXPECT_EQ(Described(*broken.ours), Described(*pellora::gfx::ShapeOf(broken.pango)));
  }
}
