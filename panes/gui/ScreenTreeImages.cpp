/*
 * Loads the PNG strip resource, masks pure red, and adds each whole 20 x 20 tile, left to right,
 * to the image list.
 */
#include "panes/gui/ScreenTreeImages.h"

#include <wx/mstream.h>

#include "platform/resources.h"

namespace {
constexpr int kScreenTreeStrip = 314;
}

void FillScreenTreeImages(wxImageList& images) {
  images.Create(20, 20, true, 8);
  const auto bytes = pellora::FindResourceData("BITMAP", kScreenTreeStrip);
  if (bytes.empty()) return;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxImage strip(in, wxBITMAP_TYPE_PNG);
  if (!strip.IsOk()) return;
  strip.SetMaskColour(255, 0, 0);
  // A last column narrower than 20 pixels is dropped.
  for (int x = 0; x + 20 <= strip.GetWidth(); x += 20) images.Add(wxBitmap(strip.GetSubImage(wxRect(x, 0, 20, 20))));
}
