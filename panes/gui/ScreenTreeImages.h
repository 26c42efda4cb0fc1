// The node images of the apps and resource trees: the 20 x 20 tiles of
// bitmap 314, pure red transparent.
#pragma once

#include <wx/imaglist.h>

void FillScreenTreeImages(wxImageList& images);
