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

}  // namespace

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
  };
  bool ok = true;
  for (Item& item : items) {
    ok = Write(item.surface, item.path) && ok;
    cairo_surface_destroy(item.surface);
  }
  return ok ? 0 : 1;
}
