// Small helpers of the shell that the core uses too: the active canvas and
// the check of a component ID typed by the user.
#pragma once

#include <string>
#include <string_view>

class CVerraneView;

// The active canvas, asked of the user interface; null without one.
CVerraneView* GetActiveVerraneView();

// The ID with only what an ID may hold: the letters of every script and the
// digits the service's code page holds, ASCII letters and digits. Anything
// dropped is told once with message 8118.
std::wstring GetValidID(const std::wstring& id);
// GetValidID without the message: whether anything was dropped is told to
// the caller.
std::wstring KeepValidID(const std::wstring& id, bool* dropped);
// The byte walk of GetValidID over CP949 text: a byte with the high bit set
// keeps the next byte with it (a lead byte at the very end is dropped).
std::string KeepValidIDBytes(std::string_view bytes, bool* dropped);
