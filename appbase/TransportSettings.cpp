#include "appbase/TransportSettings.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "appbase/Settings.h"
#include "platform/codepage.h"
#include "platform/log.h"

namespace {

// A day at most: longer is no limit a user means, and stays within an int.
constexpr int kLongestSeconds = 24 * 60 * 60;
// One megabit a second at most: even a poor mobile link moves that, so the
// floor still tells a stalled reply from a slow one; a higher floor would
// fail every long reply on many a working link.
constexpr int kHighestMinimumRate = 128 * 1024;

// Whether the stored text is a plain decimal number from minimum to maximum.
bool IsSaneNumber(const std::wstring& text, int minimum, int maximum) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::iswspace(text[begin])) ++begin;
  while (end > begin && std::iswspace(text[end - 1])) --end;
  if (begin == end || end - begin > 10) return false;
  long long value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    value = value * 10 + (text[i] - L'0');
  }
  return value >= minimum && value <= maximum;
}

// The setting's number, at most maximum. A stored text that is not a sane
// number is logged with the value used instead; a missing one is not.
int ReadBounded(const SettingDef& def, int maximum) {
  const int value = std::min(ReadSettingNumber(def), maximum);
  const std::wstring text = ReadSettingText(def);
  if (!text.empty() && !IsSaneNumber(text, def.minimum, maximum)) {
    PLOG(1, "[%s:%d] [ERROR] setting \"%s\" is \"%s\", not a usable number: %d used\n",
         pellora::codepage::WideToUtf8(def.name).c_str(), pellora::codepage::WideToUtf8(text).c_str(), value);
  }
  return value;
}

int Milliseconds(const SettingDef& def) { return ReadBounded(def, kLongestSeconds) * 1000; }

}  // namespace

pellora::net::Timeouts ReadTransportSettings() {
  pellora::net::Timeouts timeouts;
  timeouts.connectMs = Milliseconds(kSettingConnectTimeout);
  timeouts.receiveMs = Milliseconds(kSettingReceiveTimeout);
  timeouts.requestMs = Milliseconds(kSettingRequestTimeout);
  timeouts.minBytesPerSecond = ReadBounded(kSettingMinimumRate, kHighestMinimumRate);
  timeouts.rateWindowMs = Milliseconds(kSettingRateWindow);
  return timeouts;
}

void ApplyTransportSettings() { pellora::net::SetDefaultTimeouts(ReadTransportSettings()); }
