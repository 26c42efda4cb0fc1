// The OK and Cancel buttons at the bottom right of a dialog, OK the default.
#pragma once

#include <string>

class wxSizer;
class wxWindow;

wxSizer* MakeOkCancelButtons(wxWindow* dialog, const std::wstring& okText, const std::wstring& cancelText);
