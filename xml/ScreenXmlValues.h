// The value forms of the screen XML: how numbers, flags and lengths are read
// back from stored attribute texts, and how element texts are written.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

// The leading decimal integer (optional white space and sign, then digits);
// 0 without digits. Saturates to the int range.
int ReadXmlInt(std::wstring_view text);
// trunc(value * scale) in double precision, saturated to the int range.
int ScaleXmlLength(int value, float scale);
int SaturatedAdd(int a, int b);
// A float truncated toward zero, saturated to the int range (NaN gives 0).
int TruncateToInt(double value);
// "&" as "&amp;" (first), "<" as "&lt;", ">" as "&gt;".
std::wstring EscapeXmlElementText(const std::wstring& text);
// A List cell's column equal to the "No Settings" text of a shipped
// language (current, or the program's own English) binds nothing.
bool IsNoSettingsColumn(const std::wstring& column);
// The version stamp of a screen document: the local time as 14 digits,
// year, month, day, hour, minute, second.
std::wstring FormatVersionStamp(const std::tm& local);
