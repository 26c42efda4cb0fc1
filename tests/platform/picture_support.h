// Pictures the image tests decode: encoded by gdk-pixbuf from a surface, and
// the smallest GIF.
#pragma once

#include <vector>

#include "platform/gfx/Surface.h"

// The surface's pixels saved in a gdk-pixbuf format ("png", "jpeg", "bmp").
std::vector<unsigned char> SaveWithPixbuf(const pellora::gfx::Surface& s, const char* type);

// A 4 x 2 picture: left half red, right half blue.
std::vector<unsigned char> TwoColourPicture(const char* type);

// The smallest GIF: 1 x 1, one white pixel.
extern const std::vector<unsigned char> kGif1x1;
