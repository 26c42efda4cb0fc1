/*
 * Turns the screen XML's value texts into numbers and back, clamping every integer result to the
 * int range instead of wrapping. A huge or corrupt stored number therefore becomes INT_MAX or
 * INT_MIN.
 */
#include "xml/ScreenXmlValues.h"

#include <climits>
#include <cmath>
#include <cwchar>

#include "platform/text/TextFunctions.h"
#include "platform/resources.h"
#include "appbase/LangString.h"

namespace {
// The string resource looked up for every language and among the program's own strings.
constexpr unsigned kNoSettingsId = 7033;
}

// White space here means a space or any unit from tab through carriage return.
int ReadXmlInt(std::wstring_view text) {
  size_t p = 0;
  while (p < text.size() && (text[p] == L' ' || (text[p] >= L'\t' && text[p] <= L'\r'))) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == L'+' || text[p] == L'-')) negative = text[p++] == L'-';
  long long value = 0;
  for (; p < text.size() && text[p] >= L'0' && text[p] <= L'9'; ++p) {
    value = value * 10 + (text[p] - L'0');
    // Capping at INT_MAX + 1 during accumulation keeps a long digit run from overflowing long
    // long. It also lets "-2147483648" reach INT_MIN exactly, while "99999999999" gives INT_MAX,
    // "12abc" gives 12 and "abc" gives 0.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int TruncateToInt(double value) {
  const double truncated = std::trunc(value);
  // Only NaN compares unequal to itself.
  if (!(truncated == truncated)) return 0;  // NaN
  if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(truncated);
}

int ScaleXmlLength(int value, float scale) {
  return TruncateToInt(static_cast<double>(value) * static_cast<double>(scale));
}

int SaturatedAdd(int a, int b) {
  // The sum of two ints always fits a long long, so clamping afterwards is exact.
  const long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

std::wstring EscapeXmlElementText(const std::wstring& text) {
  // "&" goes first so the ampersands of the entities added after it are not escaped again.
  std::wstring out = ReplaceIfPresent(text, L"&", L"&amp;");
  out = ReplaceIfPresent(out, L"<", L"&lt;");
  return ReplaceIfPresent(out, L">", L"&gt;");
}

bool IsNoSettingsColumn(const std::wstring& column) {
  // A screen may have been saved under either language.
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::wstring text = LoadLangStringFor(language, kNoSettingsId);
    // A language whose text loads empty never matches.
    if (!text.empty() && column == text) return true;
  }
  const std::wstring own = pellora::LoadResourceString(static_cast<int>(kNoSettingsId));
  return !own.empty() && column == own;
}

std::wstring FormatVersionStamp(const std::tm& local) {
  wchar_t stamp[32];
  // tm counts years from 1900 and months from 0, hence the offsets. A four-digit year yields the
  // 14 digits, well inside the 32-unit buffer.
  std::swprintf(stamp, 32, L"%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
  return stamp;
}
