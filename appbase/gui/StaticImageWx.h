// The picture control's window: paints a CStaticImage through Cairo.
#pragma once

#include <wx/window.h>

class CStaticImage;

class StaticImageWx : public wxWindow {
 public:
  StaticImageWx(wxWindow* parent, wxWindowID id, CStaticImage& image, const wxSize& size);

 private:
  void OnPaint(wxPaintEvent& event);
  CStaticImage& m_image;
};
