/*
 * Builds encoded pictures for the image decoding tests. SaveWithPixbuf copies a Surface pixel by
 * pixel into an RGB pixbuf without alpha, then encodes it with gdk-pixbuf in the format named by
 * type. TwoColourPicture draws a 4 x 2 surface and passes it through the same path, and kGif1x1 is
 * a fixed byte array.
 */
#include "tests/platform/picture_support.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/SolidBrush.h"

using namespace pellora::gfx;

std::vector<unsigned char> SaveWithPixbuf(const Surface& s, const char* type) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, s.GetWidth(), s.GetHeight());
  for (int y = 0; y < s.GetHeight(); ++y)
    for (int x = 0; x < s.GetWidth(); ++x) {
      // Rows are addressed by rowstride, which can be wider than width x 3.
      guchar* p = gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) + x * 3;
      Color c = s.GetPixel(x, y);
      p[0] = static_cast<guchar>(c.R());
      p[1] = static_cast<guchar>(c.G());
      p[2] = static_cast<guchar>(c.B());
    }
  gchar* buffer = nullptr;
  gsize size = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, nullptr));
  // The encoded bytes are copied out because glib owns the buffer and frees it next. If the save
  // failed, size is 0 and the vector is empty.
  std::vector<unsigned char> bytes(buffer, buffer + size);
  g_free(buffer);
  g_object_unref(pixbuf);
  return bytes;
}

std::vector<unsigned char> TwoColourPicture(const char* type) {
  Surface s(4, 2);
  s.Clear(Color(0xFF0000FF));
  Graphics g(s.Context());
  // The rectangle covers columns 0 and 1 in both rows, the left half.
  g.FillRectangle(SolidBrush(Color(0xFFFF0000)), {0, 0, 2, 2});
  return SaveWithPixbuf(s, type);
}

const std::vector<unsigned char> kGif1x1 = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x2C, 0, 0, 0,
    0,   1,   0,   1,   0,   0,   0x02, 0x02, 0x44, 0x01, 0, 0x3B};
