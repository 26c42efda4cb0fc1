/*
 * Turns PNG resources into wx images, cuts single frames out of a horizontal strip of square
 * frames, and copies a drawn surface pixel by pixel into an RGB bitmap.
 */
#include "shell/gui/WxArtwork.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/resources.h"

wxImage ResourceWxImage(const char* type, int id) {
  auto bytes = pellora::FindResourceData(type, id);
  if (bytes.empty()) return wxImage();
  // The PNG handler is registered on first use, once.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxImage image;
  wxLogNull quiet;  // a damaged resource is simply absent
  if (!image.LoadFile(in, wxBITMAP_TYPE_PNG)) return wxImage();
  return image;
}

wxBitmap StripFrameBitmap(const wxImage& strip, int index, int size) {
  // For a strip 64 wide with size 16, index 3 checks 4*16=64, which is not above 64, so it is cut
  // at x 48. Index 4 checks 80, which is, so the result is the null bitmap.
  if (!strip.IsOk() || index < 0 || size <= 0 || (index + 1) * size > strip.GetWidth() || strip.GetHeight() < size)
    return wxNullBitmap;
  return wxBitmap(strip.GetSubImage(wxRect(index * size, 0, size, size)));
}

wxBitmap SurfaceToBitmap(const pellora::gfx::Surface& surface) {
  const int w = surface.GetWidth(), h = surface.GetHeight();
  wxImage image(w, h, false);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const pellora::gfx::Color c = surface.GetPixel(x, y);
      // Rows are packed three bytes per pixel: with w 10, pixel (2, 1) begins at (1*10+2)*3 = 36.
      // The surface's alpha is dropped.
      unsigned char* p = rgb + (y * w + x) * 3;
      p[0] = static_cast<unsigned char>(c.R());
      p[1] = static_cast<unsigned char>(c.G());
      p[2] = static_cast<unsigned char>(c.B());
    }
  return wxBitmap(image);
}
