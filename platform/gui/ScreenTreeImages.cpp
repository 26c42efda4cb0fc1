/*
 * Fills an image list with eight 20 by 20 pictures cut left to right from a PNG resource strip.
 * When the strip is missing, unreadable or too small, it adds eight fully transparent pictures
 * instead.
 */
#include "platform/gui/ScreenTreeImages.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include "platform/resources.h"

void FillScreenTreeImages(wxImageList& images) {
  constexpr int kScreenTreeStrip = 314;
  constexpr int kFrames = 8;
  images.Create(20, 20, true, kFrames);
  // The PNG handler is added only if it is absent, since LoadFile needs one to decode the strip.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const auto bytes = pellora::FindResourceData("BITMAP", kScreenTreeStrip);
  wxImage strip;
  if (!bytes.empty()) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    strip.LoadFile(in, wxBITMAP_TYPE_PNG);
  }
  if (strip.IsOk() && strip.GetWidth() >= 20 * kFrames && strip.GetHeight() >= 20) {
    strip.SetMaskColour(255, 0, 0);
    for (int i = 0; i < kFrames; ++i) images.Add(wxBitmap(strip.GetSubImage(wxRect(20 * i, 0, 20, 20))));
    return;
  }
  // Without the strip the nodes still name valid (empty) pictures.
  wxImage blank(20, 20);
  blank.SetAlpha();
  for (int i = 0; i < 20 * 20; ++i) blank.GetAlpha()[i] = 0;
  for (int i = 0; i < kFrames; ++i) images.Add(wxBitmap(blank));
}
