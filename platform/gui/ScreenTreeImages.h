// The node images of the apps, resource and works-manager trees: the 20 x
// 20 tiles of bitmap 314, the same index for the normal and the selected
// picture, pure red transparent.
#pragma once

#include <wx/imaglist.h>

void FillScreenTreeImages(wxImageList& images);
