// Draws the program's own stock artwork and writes it as PNG files into
// resources/. Run by hand when the artwork changes; the build embeds the
// files it wrote and never runs this.
//
//   c++ -std=c++20 tools/artwork/make_artwork.cpp $(pkg-config --cflags --libs cairo) -o /tmp/make_artwork
//   /tmp/make_artwork resources
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};
Rgb Hex(unsigned v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }
void Source(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

bool Write(cairo_surface_t* s, const std::string& path) {
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  return ok;
}

// A face on magenta, the transparent colour of the stock bitmaps. The
// outline is drawn without antialiasing so that no pixel mixes with the key.
cairo_surface_t* ButtonFace(int w, int h, unsigned top, unsigned bottom, unsigned border) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  RoundedPath(cr, 0, 0, w, h, 5);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, h);
  Rgb t = Hex(top), b = Hex(bottom);
  cairo_pattern_add_color_stop_rgb(gradient, 0, t.r, t.g, t.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, b.r, b.g, b.b);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  cairo_clip(cr);
  cairo_set_line_width(cr, 2);
  Source(cr, Hex(border));
  RoundedPath(cr, 0, 0, w, h, 5);
  cairo_stroke(cr);
  // A highlight along the upper half.
  Source(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 5, 2.5);
  cairo_line_to(cr, w - 5, 2.5);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* SelectFace(int w, int h) {
  cairo_surface_t* s = ButtonFace(w, h, 0xEAF4FD, 0xB9DCF6, 0x6F9BC8);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The drop-down end: a divider and an arrow pointing down.
  Source(cr, Hex(0x6F9BC8));
  cairo_rectangle(cr, w - 22, 3, 1, h - 6);
  cairo_fill(cr);
  double cx = w - 11, cy = h / 2.0;
  Source(cr, Hex(0x2F5F93));
  cairo_move_to(cr, cx - 5, cy - 3);
  cairo_line_to(cr, cx + 5, cy - 3);
  cairo_line_to(cr, cx, cy + 3);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

// The mark of a menu's current choice: a tick on magenta, hard-edged so
// that no pixel mixes with the key.
cairo_surface_t* CheckMark(int size) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_scale(cr, size / 16.0, size / 16.0);
  Source(cr, Hex(0x2F7D32));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(cr, 3, 8.5);
  cairo_line_to(cr, 6.5, 12);
  cairo_line_to(cr, 13, 4);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

// A transparent square icon and a context on it that draws in 32 units.
cairo_surface_t* IconPicture(int size, cairo_t** cr) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  *cr = cairo_create(s);
  cairo_scale(*cr, size / 32.0, size / 32.0);
  return s;
}

cairo_surface_t* Padlock(int size) {
  cairo_t* cr;
  cairo_surface_t* s = IconPicture(size, &cr);
  // Shackle.
  cairo_set_line_width(cr, 3.5);
  Source(cr, Hex(0x5A5A5A));
  cairo_arc(cr, 16, 13, 7, kPi, 2 * kPi);
  cairo_move_to(cr, 9, 13);
  cairo_line_to(cr, 9, 17);
  cairo_move_to(cr, 23, 13);
  cairo_line_to(cr, 23, 17);
  cairo_stroke(cr);
  // Body.
  RoundedPath(cr, 5, 15, 22, 15, 3);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 15, 0, 30);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 0.98, 0.80, 0.25);
  cairo_pattern_add_color_stop_rgb(gradient, 1, 0.85, 0.58, 0.08);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  cairo_set_line_width(cr, 1.2);
  Source(cr, Hex(0x7A4E00));
  cairo_stroke(cr);
  // Keyhole.
  Source(cr, Hex(0x4A3000));
  cairo_arc(cr, 16, 21, 2.2, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_rectangle(cr, 15.1, 21, 1.8, 5);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* Board(int size) {
  cairo_t* cr;
  cairo_surface_t* s = IconPicture(size, &cr);
  // A data table: a blue header row over a white grid.
  RoundedPath(cr, 3, 4, 26, 24, 2.5);
  Source(cr, Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  Source(cr, Hex(0x2E6DB4));
  cairo_stroke(cr);
  cairo_rectangle(cr, 3, 4, 26, 6);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  Source(cr, Hex(0x7FA6D6));
  for (double y : {15.5, 21.5}) {
    cairo_move_to(cr, 4, y);
    cairo_line_to(cr, 28, y);
  }
  cairo_move_to(cr, 12.5, 10);
  cairo_line_to(cr, 12.5, 27);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

// An opaque white picture and a context on it.
cairo_surface_t* WhitePicture(int w, int h, cairo_t** cr) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  *cr = cairo_create(s);
  cairo_set_source_rgb(*cr, 1, 1, 1);
  cairo_paint(*cr);
  return s;
}

cairo_surface_t* PlayButton(int w, int h) {
  cairo_t* cr;
  cairo_surface_t* s = WhitePicture(w, h, &cr);
  double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 14;
  cairo_set_line_width(cr, 18);
  Source(cr, Hex(0x8C8C8C));
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
  Source(cr, Hex(0x9E9E9E));
  cairo_move_to(cr, cx - r * 0.35, cy - r * 0.5);
  cairo_line_to(cr, cx + r * 0.55, cy);
  cairo_line_to(cr, cx - r * 0.35, cy + r * 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* SampleRow(int w, int h) {
  cairo_t* cr;
  cairo_surface_t* s = WhitePicture(w, h, &cr);
  // Thumbnail: a small landscape.
  Source(cr, Hex(0xBFD9F2));
  cairo_rectangle(cr, 20, 20, 140, 140);
  cairo_fill(cr);
  Source(cr, Hex(0x6BA35B));
  cairo_move_to(cr, 20, 160);
  cairo_line_to(cr, 70, 90);
  cairo_line_to(cr, 110, 130);
  cairo_line_to(cr, 135, 105);
  cairo_line_to(cr, 160, 160);
  cairo_close_path(cr);
  cairo_fill(cr);
  Source(cr, Hex(0xF2C14E));
  cairo_arc(cr, 125, 55, 14, 0, 2 * kPi);
  cairo_fill(cr);
  // A title and two lines of article text, as grey bars and words.
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 30);
  Source(cr, Hex(0x333333));
  cairo_move_to(cr, 190, 60);
  cairo_show_text(cr, "Article title");
  Source(cr, Hex(0xB0B0B0));
  cairo_rectangle(cr, 190, 85, 400, 14);
  cairo_rectangle(cr, 190, 112, 330, 14);
  cairo_fill(cr);
  // The red stamp: this row only stands for data.
  cairo_save(cr);
  cairo_translate(cr, 470, 140);
  cairo_rotate(cr, -0.12);
  cairo_set_line_width(cr, 4);
  Source(cr, Hex(0xD62828));
  RoundedPath(cr, -120, -26, 240, 52, 8);
  cairo_stroke(cr);
  cairo_set_font_size(cr, 28);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "SAMPLE BOARD", &ext);
  cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
  cairo_show_text(cr, "SAMPLE BOARD");
  cairo_restore(cr);
  cairo_destroy(cr);
  return s;
}

// The ribbon's icons, drawn in 32 units: index 0 and the unused 5 and 12
// stay empty.
void Person(cairo_t* cr, double cx, double cy, unsigned color) {
  Source(cr, Hex(color));
  cairo_arc(cr, cx, cy - 6, 5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + 10, 10, kPi, 2 * kPi);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Arrow(cairo_t* cr, double x1, double y1, double x2, double y2, unsigned color, double width = 3) {
  Source(cr, Hex(color));
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
  double angle = std::atan2(y2 - y1, x2 - x1);
  cairo_move_to(cr, x2 + 2 * std::cos(angle), y2 + 2 * std::sin(angle));
  cairo_line_to(cr, x2 - 6 * std::cos(angle - 0.7), y2 - 6 * std::sin(angle - 0.7));
  cairo_line_to(cr, x2 - 6 * std::cos(angle + 0.7), y2 - 6 * std::sin(angle + 0.7));
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Gear(cairo_t* cr, double cx, double cy, double r, unsigned color) {
  Source(cr, Hex(color));
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * kPi / 4);
    cairo_rectangle(cr, -2.5, -r - 3, 5, 6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  Source(cr, Hex(0xFFFFFF));
  cairo_arc(cr, cx, cy, r * 0.4, 0, 2 * kPi);
  cairo_fill(cr);
}

void Sheet(cairo_t* cr, unsigned border) {
  RoundedPath(cr, 7, 3, 18, 26, 2);
  Source(cr, Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  Source(cr, Hex(border));
  cairo_stroke(cr);
}

void RibbonIcon(cairo_t* cr, int index) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (index) {
    case 1:  // sign in: a person and an arrow going in
      Person(cr, 20, 14, 0x2E6DB4);
      Arrow(cr, 2, 16, 12, 16, 0x2F9E44);
      break;
    case 2:  // sign out: the arrow going out
      Person(cr, 12, 14, 0x6C7A89);
      Arrow(cr, 20, 16, 30, 16, 0xD9480F);
      break;
    case 3:  // add account: a person and a plus
      Person(cr, 13, 14, 0x2E6DB4);
      Source(cr, Hex(0x2F9E44));
      cairo_rectangle(cr, 22, 4, 4, 14);
      cairo_rectangle(cr, 17, 9, 14, 4);
      cairo_fill(cr);
      break;
    case 4:  // save: a disk
      RoundedPath(cr, 4, 4, 24, 24, 3);
      Source(cr, Hex(0x2E6DB4));
      cairo_fill(cr);
      Source(cr, Hex(0xFFFFFF));
      cairo_rectangle(cr, 9, 4, 14, 9);
      cairo_fill(cr);
      Source(cr, Hex(0xDDE7F3));
      cairo_rectangle(cr, 8, 18, 16, 10);
      cairo_fill(cr);
      Source(cr, Hex(0x2E6DB4));
      cairo_rectangle(cr, 18, 6, 3, 5);
      cairo_fill(cr);
      break;
    case 6:  // my apps: four app tiles
      for (int i = 0; i < 4; ++i) {
        RoundedPath(cr, 4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11, 2.5);
        Source(cr, Hex(i == 0 ? 0xE8590C : i == 1 ? 0x2E6DB4 : i == 2 ? 0x2F9E44 : 0xF2C14E));
        cairo_fill(cr);
      }
      break;
    case 7:  // media: a picture
      RoundedPath(cr, 3, 6, 26, 20, 2);
      Source(cr, Hex(0xBFD9F2));
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.5);
      Source(cr, Hex(0x2E6DB4));
      cairo_stroke(cr);
      Source(cr, Hex(0x6BA35B));
      cairo_move_to(cr, 4, 25);
      cairo_line_to(cr, 12, 14);
      cairo_line_to(cr, 19, 22);
      cairo_line_to(cr, 23, 18);
      cairo_line_to(cr, 28, 25);
      cairo_close_path(cr);
      cairo_fill(cr);
      Source(cr, Hex(0xF2C14E));
      cairo_arc(cr, 22, 11, 2.5, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case 8:  // editor: a property list
      Sheet(cr, 0x2E6DB4);
      Source(cr, Hex(0x2E6DB4));
      for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 10, 8 + i * 5, 4, 2.5);
        cairo_rectangle(cr, 15, 8 + i * 5, 7, 2.5);
      }
      cairo_fill(cr);
      break;
    case 9:  // components: a square, a circle and a triangle
      Source(cr, Hex(0xE8590C));
      cairo_rectangle(cr, 3, 4, 12, 12);
      cairo_fill(cr);
      Source(cr, Hex(0x2E6DB4));
      cairo_arc(cr, 23, 10, 6, 0, 2 * kPi);
      cairo_fill(cr);
      Source(cr, Hex(0x2F9E44));
      cairo_move_to(cr, 16, 18);
      cairo_line_to(cr, 25, 29);
      cairo_line_to(cr, 7, 29);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 10:  // work manager: a gear with a lightning bolt
      Gear(cr, 14, 14, 8, 0x6C7A89);
      Source(cr, Hex(0xF59F00));
      cairo_move_to(cr, 24, 14);
      cairo_line_to(cr, 18, 23);
      cairo_line_to(cr, 23, 23);
      cairo_line_to(cr, 20, 31);
      cairo_line_to(cr, 29, 20);
      cairo_line_to(cr, 24, 20);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 11:  // data manager: a database drum
      Source(cr, Hex(0x2E6DB4));
      cairo_rectangle(cr, 6, 8, 20, 16);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, 16, 24);
      cairo_scale(cr, 10, 4);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, 16, 8);
      cairo_scale(cr, 10, 4);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      Source(cr, Hex(0x7FA6D6));
      cairo_fill(cr);
      break;
    case 13:  // template upload: a sheet and an arrow up
      Sheet(cr, 0x6C7A89);
      Arrow(cr, 16, 25, 16, 10, 0x2F9E44, 4);
      break;
    case 14:  // viewer info: a phone
      RoundedPath(cr, 9, 2, 14, 28, 3);
      Source(cr, Hex(0x343A40));
      cairo_fill(cr);
      Source(cr, Hex(0x74C0FC));
      cairo_rectangle(cr, 11, 6, 10, 18);
      cairo_fill(cr);
      Source(cr, Hex(0xFFFFFF));
      cairo_arc(cr, 16, 27, 1.5, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case 15:  // template market: a shopping bag
      Source(cr, Hex(0xE8590C));
      RoundedPath(cr, 5, 11, 22, 18, 2);
      cairo_fill(cr);
      cairo_set_line_width(cr, 2.5);
      Source(cr, Hex(0x9C3A06));
      cairo_arc(cr, 16, 11, 5, kPi, 2 * kPi);
      cairo_stroke(cr);
      break;
    case 16:  // new app: a tile with a plus
      RoundedPath(cr, 4, 4, 24, 24, 5);
      Source(cr, Hex(0x2E6DB4));
      cairo_fill(cr);
      Source(cr, Hex(0xFFFFFF));
      cairo_rectangle(cr, 14, 9, 4, 14);
      cairo_rectangle(cr, 9, 14, 14, 4);
      cairo_fill(cr);
      break;
    case 17: {  // help: a question mark in a circle
      Source(cr, Hex(0x2E6DB4));
      cairo_arc(cr, 16, 16, 13, 0, 2 * kPi);
      cairo_fill(cr);
      Source(cr, Hex(0xFFFFFF));
      cairo_set_line_width(cr, 3.5);
      cairo_arc(cr, 16, 12, 4.5, kPi, 2.4 * kPi);
      cairo_line_to(cr, 16, 19);
      cairo_stroke(cr);
      cairo_arc(cr, 16, 24, 2, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    }
    case 18:  // settings: a gear
      // Blue rather than grey: it must stand out on the dark look too.
      Gear(cr, 16, 16, 9, 0x1C7ED6);
      break;
    default:
      break;
  }
}

// Frames 0 to frames - 1 of an icon drawn in 32 units, size pixels each,
// side by side.
cairo_surface_t* IconStrip(int frames, int size, void (*icon)(cairo_t*, int), cairo_antialias_t antialias) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size * frames, size);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, antialias);
  for (int i = 0; i < frames; ++i) {
    cairo_save(cr);
    cairo_translate(cr, i * size, 0);
    cairo_rectangle(cr, 0, 0, size, size);
    cairo_clip(cr);
    cairo_scale(cr, size / 32.0, size / 32.0);
    icon(cr, i);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return s;
}

// Strip 310 (32 × 32) or 311 (16 × 16): frames 0 to 18 side by side.
cairo_surface_t* RibbonStrip(int size) { return IconStrip(19, size, RibbonIcon, CAIRO_ANTIALIAS_DEFAULT); }

// The program's icon: a phone on a rounded blue tile with a pen.
cairo_surface_t* AppIcon(int size) {
  cairo_t* cr;
  cairo_surface_t* s = IconPicture(size, &cr);
  RoundedPath(cr, 1, 1, 30, 30, 6);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 32);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 0.24, 0.52, 0.86);
  cairo_pattern_add_color_stop_rgb(gradient, 1, 0.10, 0.30, 0.62);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  RoundedPath(cr, 10, 5, 12, 22, 2.5);
  Source(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  Source(cr, Hex(0xF2C14E));
  cairo_rectangle(cr, 12, 8, 8, 5);
  cairo_fill(cr);
  Source(cr, Hex(0x7FA6D6));
  cairo_rectangle(cr, 12, 15, 8, 2);
  cairo_rectangle(cr, 12, 19, 5, 2);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

// The properties pane's small icon (167 plain colours, 168 shaded).
cairo_surface_t* PropertiesIcon(bool shaded) {
  cairo_t* cr;
  cairo_surface_t* s = IconPicture(16, &cr);
  Sheet(cr, 0x2E6DB4);
  if (shaded) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 3, 0, 29);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.45, 0.65, 0.9, 0.45);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 8, 4, 16, 24);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
  }
  Source(cr, Hex(0x2E6DB4));
  for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 10, 8 + i * 5, 12, 2.5);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

// The pane caption's band: left end (5 × 20), middle (2 × 20, stretched)
// and right end (45 × 20), a light vertical gradient.
cairo_surface_t* CaptionBand(int w, bool leftEnd, bool rightEnd) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, 20);
  cairo_t* cr = cairo_create(s);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 20);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 0.99, 0.99, 1.0);
  cairo_pattern_add_color_stop_rgb(gradient, 1, 0.84, 0.89, 0.96);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  cairo_pattern_destroy(gradient);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  Source(cr, Hex(0xA9BED9));
  cairo_rectangle(cr, 0, 0, w, 1);
  if (leftEnd) cairo_rectangle(cr, 0, 0, 1, 20);
  if (rightEnd) cairo_rectangle(cr, w - 1, 0, 1, 20);
  cairo_fill(cr);
  if (rightEnd) {
    // Three grip dots.
    Source(cr, Hex(0x8AA2C2));
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 18 + i * 5, 9, 2, 2);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  return s;
}

// The caption's icon: a small blue diamond.
cairo_surface_t* CaptionIcon() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(s);
  Source(cr, Hex(0x2E6DB4));
  cairo_move_to(cr, 4, 0);
  cairo_line_to(cr, 8, 4);
  cairo_line_to(cr, 4, 8);
  cairo_line_to(cr, 0, 4);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

// Strip 338: the works list's item buttons, four 86 × 23 frames on
// magenta: Edit, Edit hovered, Delete, Delete hovered. The captions are
// drawn over them by the program.
cairo_surface_t* WorkListButtons() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 344, 23);
  cairo_t* cr = cairo_create(s);
  const unsigned faces[4][3] = {{0xE3F1FC, 0xA9D2F3, 0x5B8FC7},
                                {0xFFF6D5, 0xFFD97A, 0xC9951C},
                                {0xFCE6E3, 0xF3B2A9, 0xC7645B},
                                {0xFFE0D5, 0xFF9F7A, 0xC94F1C}};
  for (int i = 0; i < 4; ++i) {
    cairo_surface_t* face = ButtonFace(86, 23, faces[i][0], faces[i][1], faces[i][2]);
    cairo_set_source_surface(cr, face, 86 * i, 0);
    cairo_paint(cr);
    cairo_surface_destroy(face);
  }
  cairo_destroy(cr);
  return s;
}

// Strip 314 (IDB_SCREENTREE): eight 20 × 20 node images, by index 0
// account, 1 app, 2 version, 3 folder, 4 screen (also the media group), 5
// image, 6 spare, 7 deployed version. The trees key out pure red and the
// history dialog, which draws frames 2 and 4 beside a version and a screen
// name, keys out pure white: so the background is transparent and the
// pictures use neither colour.
constexpr unsigned kPaper = 0xFAFAFA;

void TreeSheet(cairo_t* cr, double x, unsigned border, unsigned fold) {
  cairo_move_to(cr, x + 4.5, 1.5);
  cairo_line_to(cr, x + 12.5, 1.5);
  cairo_line_to(cr, x + 16.5, 5.5);
  cairo_line_to(cr, x + 16.5, 18.5);
  cairo_line_to(cr, x + 4.5, 18.5);
  cairo_close_path(cr);
  Source(cr, Hex(kPaper));
  cairo_fill_preserve(cr);
  Source(cr, Hex(border));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 12.5, 1.5);
  cairo_line_to(cr, x + 12.5, 5.5);
  cairo_line_to(cr, x + 16.5, 5.5);
  Source(cr, Hex(fold));
  cairo_stroke(cr);
}

void VersionTag(cairo_t* cr, double x, unsigned fill, unsigned border) {
  cairo_move_to(cr, x + 2.5, 5.5);
  cairo_line_to(cr, x + 12.5, 5.5);
  cairo_line_to(cr, x + 17.5, 10);
  cairo_line_to(cr, x + 12.5, 14.5);
  cairo_line_to(cr, x + 2.5, 14.5);
  cairo_close_path(cr);
  Source(cr, Hex(fill));
  cairo_fill_preserve(cr);
  Source(cr, Hex(border));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, x + 6, 10, 1.6, 0, 2 * kPi);
  Source(cr, Hex(kPaper));
  cairo_fill(cr);
}

cairo_surface_t* ScreenTreeStrip() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 20);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < 8; ++i) {
    const double x = i * 20;
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, 20, 20);
    cairo_clip(cr);
    switch (i) {
      case 0:  // the account: a person
        Source(cr, Hex(0x2E6DB4));
        cairo_arc(cr, x + 10, 6, 3.5, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, x + 10, 18, 7, kPi, 2 * kPi);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
      case 1:  // an app: a phone
        RoundedPath(cr, x + 5.5, 1.5, 9, 17, 2);
        Source(cr, Hex(0x343A40));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 7, 4, 6, 11);
        Source(cr, Hex(0x74C0FC));
        cairo_fill(cr);
        cairo_arc(cr, x + 10, 16.5, 0.9, 0, 2 * kPi);
        Source(cr, Hex(kPaper));
        cairo_fill(cr);
        break;
      case 2:  // a version not deployed: a grey tag
        VersionTag(cr, x, 0xCED4DA, 0x495057);
        break;
      case 3:  // a folder
        cairo_move_to(cr, x + 1.5, 4.5);
        cairo_line_to(cr, x + 7.5, 4.5);
        cairo_line_to(cr, x + 9.5, 6.5);
        cairo_line_to(cr, x + 18.5, 6.5);
        cairo_line_to(cr, x + 18.5, 16.5);
        cairo_line_to(cr, x + 1.5, 16.5);
        cairo_close_path(cr);
        Source(cr, Hex(0xFCC419));
        cairo_fill_preserve(cr);
        Source(cr, Hex(0xB07C00));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
      case 4:  // a screen: a page with lines
        TreeSheet(cr, x, 0x495057, 0x868E96);
        Source(cr, Hex(0x4DABF7));
        for (int line = 0; line < 3; ++line) cairo_rectangle(cr, x + 7, 8 + 3 * line, 7, 1.5);
        cairo_fill(cr);
        break;
      case 5:  // an image: a landscape
        cairo_rectangle(cr, x + 1.5, 3.5, 17, 13);
        Source(cr, Hex(0xD0EBFF));
        cairo_fill_preserve(cr);
        Source(cr, Hex(0x1C7ED6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 2, 16);
        cairo_line_to(cr, x + 8, 9);
        cairo_line_to(cr, x + 12, 13);
        cairo_line_to(cr, x + 14, 11);
        cairo_line_to(cr, x + 18, 16);
        cairo_close_path(cr);
        Source(cr, Hex(0x2F9E44));
        cairo_fill(cr);
        cairo_arc(cr, x + 14.5, 7, 1.8, 0, 2 * kPi);
        Source(cr, Hex(0xF59F00));
        cairo_fill(cr);
        break;
      case 6:  // spare: a plain page
        TreeSheet(cr, x, 0x868E96, 0xADB5BD);
        break;
      default:  // a deployed version: a green tag with a tick
        VersionTag(cr, x, 0x69DB7C, 0x2B8A3E);
        cairo_move_to(cr, x + 9, 10);
        cairo_line_to(cr, x + 11, 12.5);
        cairo_line_to(cr, x + 15, 7);
        Source(cr, Hex(0x1B5E20));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return s;
}

// PNG 385: the app panel's viewer icon, a 20 x 20 phone with a question
// mark, transparent around it.
cairo_surface_t* ViewerIcon() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
  cairo_t* cr = cairo_create(s);
  RoundedPath(cr, 4.5, 1.5, 11, 17, 2);
  Source(cr, Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  Source(cr, Hex(0x1C4E80));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.8);
  cairo_arc(cr, 10, 7.5, 2.5, -kPi, kPi / 3);
  cairo_line_to(cr, 10, 11.5);
  cairo_stroke(cr);
  cairo_arc(cr, 10, 14.5, 1.1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

// A phone around a device 500 x 1000: the body reaches 6 % of the device
// width left and right, top % of its height above and 17 % below, and the
// opening where the device goes is left transparent.
cairo_surface_t* PhoneSkin(bool black) {
  const int deviceW = 500, deviceH = 1000, side = deviceW * 6 / 100;
  const int top = deviceH * (black ? 16 : 14) / 100, bottom = deviceH * 17 / 100;
  const int w = deviceW + 2 * side, h = top + deviceH + bottom;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  RoundedPath(cr, 1, 1, w - 2, h - 2, 70);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, w, 0);
  Rgb a = Hex(black ? 0x2B2B2E : 0xFAFAFA), b = Hex(black ? 0x161618 : 0xE4E4E6);
  cairo_pattern_add_color_stop_rgb(body, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(body, 1, b.r, b.g, b.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, 3);
  Source(cr, Hex(black ? 0x050505 : 0xB8B8BC));
  cairo_stroke(cr);
  // Speaker slot and camera above, the home button below.
  Source(cr, Hex(black ? 0x444448 : 0xC8C8CC));
  RoundedPath(cr, w / 2 - 50, top / 2 - 6, 100, 12, 6);
  cairo_fill(cr);
  cairo_arc(cr, w / 2 - 90, top / 2, 8, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, w / 2, top + deviceH + bottom / 2, bottom / 3.0, 0, 2 * kPi);
  cairo_stroke(cr);
  // The opening.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, side, top, deviceW, deviceH);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

// PNG 389: the new-app dialog's device buttons, six 100 x 100 frames:
// Android, Apple(iOS) and Custom, each plain and then selected.
cairo_surface_t* DeviceButtons() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 100);
  cairo_t* cr = cairo_create(s);
  const unsigned bodies[3] = {0x3DDC84, 0x8E8E93, 0xF08C00};
  for (int frame = 0; frame < 6; ++frame) {
    const double x = frame * 100;
    const bool selected = frame % 2 == 1;
    RoundedPath(cr, x + 4, 4, 92, 92, 12);
    Source(cr, Hex(selected ? 0xDCEBFA : 0xF4F4F4));
    cairo_fill_preserve(cr);
    Source(cr, Hex(selected ? 0x1C7ED6 : 0xC8C8C8));
    cairo_set_line_width(cr, selected ? 4 : 2);
    cairo_stroke(cr);
    // The phone.
    RoundedPath(cr, x + 33, 18, 34, 64, 6);
    Source(cr, Hex(bodies[frame / 2]));
    cairo_fill(cr);
    cairo_rectangle(cr, x + 37, 26, 26, 44);
    Source(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_arc(cr, x + 50, 76, 2.5, 0, 2 * kPi);
    cairo_fill(cr);
    Source(cr, Hex(bodies[frame / 2]));
    switch (frame / 2) {
      case 0:  // a robot's head on the screen
        cairo_arc(cr, x + 50, 48, 9, kPi, 2 * kPi);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 41, 49, 18, 10);
        cairo_fill(cr);
        break;
      case 1:  // an apple
        cairo_arc(cr, x + 50, 50, 9, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 49, 36, 3, 6);
        cairo_fill(cr);
        break;
      default:  // a list of models
        for (int row = 0; row < 4; ++row) {
          cairo_rectangle(cr, x + 40, 32 + row * 9, 20, 5);
          cairo_fill(cr);
        }
        break;
    }
  }
  cairo_destroy(cr);
  return s;
}

// A phone status bar: Android dark with its icons at the right, iPhone
// light with the time in the middle.
cairo_surface_t* StatusBar(bool iphone) {
  const int w = 720, h = iphone ? 40 : 50;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  Source(cr, Hex(iphone ? 0xF2F2F7 : 0x202124));
  cairo_paint(cr);
  Rgb ink = Hex(iphone ? 0x111111 : 0xF0F0F0);
  Source(cr, ink);
  // Signal bars.
  for (int i = 0; i < 4; ++i) {
    const double x = (iphone ? 16 : w - 200) + i * 9, bh = 6 + i * 5;
    cairo_rectangle(cr, x, h / 2.0 + 10 - bh, 6, bh);
    cairo_fill(cr);
  }
  // Battery.
  const double bx = w - 70, by = h / 2.0 - 8;
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, bx, by, 40, 16);
  cairo_stroke(cr);
  cairo_rectangle(cr, bx + 41, by + 5, 4, 6);
  cairo_fill(cr);
  cairo_rectangle(cr, bx + 3, by + 3, 28, 10);
  cairo_fill(cr);
  // The time.
  cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, h * 0.5);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "12:30", &e);
  // Android's sits right of the signal bars, clear of the battery.
  cairo_move_to(cr, iphone ? (w - e.width) / 2 : bx - 12 - e.width - e.x_bearing, h / 2.0 + e.height / 2);
  cairo_show_text(cr, "12:30");
  cairo_destroy(cr);
  return s;
}

}  // namespace

// Toolbar 183 of the properties pane (184 shaded): four 16 x 16 buttons,
// expand all, alphabetical order, and two plain property pages.
void ToolbarIcon(cairo_t* cr, int index) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (index) {
    case 0:  // expand all: two groups opened downwards, rows under each
      for (int g = 0; g < 2; ++g) {
        const double y = 5 + g * 13;
        Source(cr, Hex(0x2E6DB4));
        cairo_move_to(cr, 3, y - 2);
        cairo_line_to(cr, 11, y - 2);
        cairo_line_to(cr, 7, y + 3);
        cairo_close_path(cr);
        cairo_fill(cr);
        Source(cr, Hex(0x6C7A89));
        cairo_rectangle(cr, 14, y - 3, 15, 3);
        cairo_rectangle(cr, 14, y + 3, 11, 3);
        cairo_fill(cr);
      }
      break;
    case 1:  // alphabetical: bars growing downwards beside an arrow
      Source(cr, Hex(0x6C7A89));
      for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 4, 4 + i * 7, 8 + i * 5, 3.5);
      cairo_fill(cr);
      Arrow(cr, 27, 4, 27, 26, 0x2F9E44, 3);
      break;
    case 2:  // property page: a sheet with rows and values
    case 3:
      Sheet(cr, index == 2 ? 0x2E6DB4 : 0x8A5CC2);
      Source(cr, Hex(index == 2 ? 0x2E6DB4 : 0x8A5CC2));
      for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 10, 8 + i * 5, 5, 2.5);
        cairo_rectangle(cr, 17, 8 + i * 5, 5, 2.5);
      }
      cairo_fill(cr);
      if (index == 3) Gear(cr, 23, 23, 4, 0xD9480F);
      break;
    default:
      break;
  }
}

// The plain strip keeps hard edges, as a few-colour bitmap would.
cairo_surface_t* PropertiesToolbarStrip(bool shaded) {
  return IconStrip(4, 16, ToolbarIcon, shaded ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}


// The palette's icons (strip 335, 60 x 60 each, in image-index order): a
// tile in the colour of the kind's family with the family's sign and a
// short name.
enum PaletteFamily { kLabels, kInputs, kButtons, kPictures, kMedia, kChoices, kOthers };
struct PaletteIconSpec {
  PaletteFamily family;
  const char* name;
};
const PaletteIconSpec kPaletteIcons[43] = {
    {kLabels, "Label"},   {kLabels, "Shadow"},   {kLabels, "Ellipsis"}, {kLabels, "Marquee"},
    {kLabels, "Twinkle"}, {kLabels, "AutoSize"}, {kLabels, "Badge"},    {kInputs, "Text"},
    {kInputs, "Auto"},    {kInputs, "Area"},     {kInputs, "Ab"},       {kInputs, "123"},
    {kInputs, "****"},    {kButtons, "Button"},  {kButtons, "Toggle"},  {kPictures, "Image"},
    {kButtons, "Badge"},  {kButtons, "Gallery"}, {kButtons, "Camera"},  {kButtons, "QR"},
    {kButtons, "Contact"}, {kButtons, "Lock"},   {kButtons, "Home"},    {kButtons, "SMS"},
    {kButtons, "Call"},   {kButtons, "Mail"},    {kButtons, "Wi-Fi"},   {kButtons, "BT"},
    {kButtons, "Picture"}, {kPictures, "Scale"}, {kPictures, "URL"},    {kPictures, "Round"},
    {kChoices, "Select"}, {kOthers, "Web"},      {kMedia, "Video"},     {kMedia, "Audio"},
    {kMedia, "URL"},      {kChoices, "Radio"},   {kChoices, "Check"},   {kOthers, "Popup"},
    {kOthers, "Clock"},   {kOthers, "12:30"},    {kOthers, "List"},
};

void PaletteSign(cairo_t* cr, PaletteFamily family, int index) {
  const Rgb white = Hex(0xFFFFFF);
  cairo_set_line_width(cr, 1.4);
  switch (family) {
    case kLabels:
      Source(cr, white);
      cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 15);
      cairo_move_to(cr, 10, 19);
      cairo_show_text(cr, "A");
      break;
    case kInputs:
      Source(cr, white);
      cairo_rectangle(cr, 6, 6, 20, 12);
      cairo_fill(cr);
      Source(cr, Hex(0x495057));
      cairo_move_to(cr, 9, 8.5);
      cairo_line_to(cr, 9, 15.5);
      cairo_stroke(cr);
      break;
    case kButtons:
      Source(cr, white, 0.9);
      RoundedPath(cr, 6, 7, 20, 10, 4);
      cairo_fill(cr);
      break;
    case kPictures:
      Source(cr, white);
      cairo_rectangle(cr, 6, 5, 20, 14);
      cairo_fill(cr);
      Source(cr, Hex(0x2F9E44));
      cairo_move_to(cr, 7, 18);
      cairo_line_to(cr, 13, 10);
      cairo_line_to(cr, 18, 15);
      cairo_line_to(cr, 21, 12);
      cairo_line_to(cr, 25, 18);
      cairo_close_path(cr);
      cairo_fill(cr);
      Source(cr, Hex(0xF59F00));
      cairo_arc(cr, 21, 8.5, 2, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case kMedia:
      Source(cr, white);
      cairo_move_to(cr, 12, 6);
      cairo_line_to(cr, 22, 12);
      cairo_line_to(cr, 12, 18);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case kChoices:
      Source(cr, white);
      if (index == 37) {
        cairo_arc(cr, 16, 12, 6, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_arc(cr, 16, 12, 3, 0, 2 * kPi);
        cairo_fill(cr);
      } else if (index == 38) {
        cairo_rectangle(cr, 10, 6, 12, 12);
        cairo_stroke(cr);
        cairo_move_to(cr, 12, 12);
        cairo_line_to(cr, 15, 15);
        cairo_line_to(cr, 21, 8);
        cairo_stroke(cr);
      } else {
        cairo_rectangle(cr, 6, 7, 20, 10);
        cairo_stroke(cr);
        cairo_move_to(cr, 19, 10);
        cairo_line_to(cr, 24, 10);
        cairo_line_to(cr, 21.5, 14);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      break;
    case kOthers:
      Source(cr, white);
      if (index == 40) {
        cairo_arc(cr, 16, 12, 7, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_move_to(cr, 16, 12);
        cairo_line_to(cr, 16, 7);
        cairo_move_to(cr, 16, 12);
        cairo_line_to(cr, 20, 13);
        cairo_stroke(cr);
      } else if (index == 42) {
        for (int row = 0; row < 3; ++row) {
          cairo_rectangle(cr, 7, 5 + row * 5, 18, 3.5);
          cairo_fill(cr);
        }
      } else {
        cairo_rectangle(cr, 7, 5, 18, 14);
        cairo_stroke(cr);
        cairo_rectangle(cr, 7, 5, 18, 3);
        cairo_fill(cr);
      }
      break;
  }
}

void PaletteIcon(cairo_t* cr, int index) {
  static const unsigned kFamilyColors[] = {0xE8590C, 0x868E96, 0x2E6DB4, 0x2F9E44, 0x7048E8, 0x1098AD, 0x495057};
  const PaletteIconSpec& spec = kPaletteIcons[index];
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 2, 0, 30);
  const Rgb c = Hex(kFamilyColors[spec.family]);
  cairo_pattern_add_color_stop_rgb(gradient, 0, c.r + (1 - c.r) * 0.25, c.g + (1 - c.g) * 0.25, c.b + (1 - c.b) * 0.25);
  cairo_pattern_add_color_stop_rgb(gradient, 1, c.r * 0.85, c.g * 0.85, c.b * 0.85);
  RoundedPath(cr, 2, 2, 28, 28, 5);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  PaletteSign(cr, spec.family, index);
  // The short name, shrunk until it fits the tile.
  cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = 6.5;
  cairo_text_extents_t extents;
  for (;; size -= 0.25) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, spec.name, &extents);
    if (extents.x_advance <= 25 || size <= 3.5) break;
  }
  Source(cr, Hex(0xFFFFFF));
  cairo_move_to(cr, 16 - extents.x_advance / 2, 27);
  cairo_show_text(cr, spec.name);
}

cairo_surface_t* PaletteStrip() { return IconStrip(43, 60, PaletteIcon, CAIRO_ANTIALIAS_DEFAULT); }

// Mask 336 of the strip: white where the strip is transparent, black
// where it shows.
cairo_surface_t* PaletteMask() {
  cairo_surface_t* strip = PaletteStrip();
  cairo_surface_flush(strip);
  const int w = cairo_image_surface_get_width(strip), h = cairo_image_surface_get_height(strip);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  const unsigned char* from = cairo_image_surface_get_data(strip);
  unsigned char* to = cairo_image_surface_get_data(mask);
  const int fromStride = cairo_image_surface_get_stride(strip), toStride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned alpha = reinterpret_cast<const unsigned*>(from + y * fromStride)[x] >> 24;
      reinterpret_cast<unsigned*>(to + y * toStride)[x] = alpha < 128 ? 0xFFFFFF : 0x000000;
    }
  cairo_surface_mark_dirty(mask);
  cairo_surface_destroy(strip);
  return mask;
}

int main(int argc, char** argv) {
  std::string out = argc > 1 ? argv[1] : "resources";
  struct Item {
    cairo_surface_t* surface;
    std::string path;
  } items[] = {
      {ButtonFace(86, 23, 0xE3F1FC, 0xA9D2F3, 0x5B8FC7), out + "/bitmap/BITMAP_364_button_face.png"},
      {SelectFace(123, 22), out + "/bitmap/BITMAP_366_select_face.png"},
      {ButtonFace(86, 23, 0xF4F4F4, 0xCFCFCF, 0x9A9A9A), out + "/bitmap/BITMAP_367_hidden_button_face.png"},
      {PlayButton(313, 314), out + "/bitmap/BITMAP_324_play.png"},
      {SampleRow(624, 181), out + "/bitmap/BITMAP_370_sample_row.png"},
      {Board(32), out + "/png/PNG_391_board.png"},
      {Padlock(32), out + "/png/PNG_392_padlock.png"},
      {CheckMark(16), out + "/bitmap/BITMAP_393_check_mark.png"},
      {AppIcon(48), out + "/icon/ICON_128_app.png"},
      {PropertiesIcon(false), out + "/icon/ICON_167_properties.png"},
      {PropertiesIcon(true), out + "/icon/ICON_168_properties_hicolor.png"},
      {RibbonStrip(32), out + "/bitmap/BITMAP_310_ribbon_large.png"},
      {RibbonStrip(16), out + "/bitmap/BITMAP_311_ribbon_small.png"},
      {ScreenTreeStrip(), out + "/bitmap/BITMAP_314_screen_tree.png"},
      {WorkListButtons(), out + "/bitmap/BITMAP_338_work_list_buttons.png"},
      {CaptionBand(2, false, false), out + "/bitmap/BITMAP_346_caption_middle.png"},
      {CaptionBand(5, true, false), out + "/bitmap/BITMAP_347_caption_left.png"},
      {CaptionBand(45, false, true), out + "/bitmap/BITMAP_348_caption_right.png"},
      {CaptionIcon(), out + "/png/PNG_386_caption.png"},
      {PhoneSkin(false), out + "/png/PNG_395_phone_white.png"},
      {PhoneSkin(true), out + "/png/PNG_394_phone_black.png"},
      {StatusBar(false), out + "/bitmap/BITMAP_377_status_android.png"},
      {StatusBar(true), out + "/bitmap/BITMAP_378_status_iphone.png"},
      {PropertiesToolbarStrip(false), out + "/bitmap/BITMAP_183_properties_toolbar.png"},
      {PropertiesToolbarStrip(true), out + "/bitmap/BITMAP_184_properties_toolbar_hicolor.png"},
      {ViewerIcon(), out + "/png/PNG_385_viewer.png"},
      {DeviceButtons(), out + "/png/PNG_389_device_buttons.png"},
      {PaletteStrip(), out + "/bitmap/BITMAP_335_palette_icons.png"},
      {PaletteMask(), out + "/bitmap/BITMAP_336_palette_mask.png"},
  };
  bool ok = true;
  for (Item& item : items) {
    ok = Write(item.surface, item.path) && ok;
    cairo_surface_destroy(item.surface);
  }
  return ok ? 0 : 1;
}
