#include "appbase/TransportSettings.h"

#include <algorithm>

#include "appbase/Settings.h"

namespace {

// A day at most: longer is no limit a user means, and stays within an int.
constexpr int kLongestSeconds = 24 * 60 * 60;

int Milliseconds(const SettingDef& def) { return std::min(ReadSettingNumber(def), kLongestSeconds) * 1000; }

}  // namespace

pellora::net::Timeouts ReadTransportSettings() {
  pellora::net::Timeouts timeouts;
  timeouts.connectMs = Milliseconds(kSettingConnectTimeout);
  timeouts.receiveMs = Milliseconds(kSettingReceiveTimeout);
  timeouts.requestMs = Milliseconds(kSettingRequestTimeout);
  timeouts.minBytesPerSecond = ReadSettingNumber(kSettingMinimumRate);
  timeouts.rateWindowMs = Milliseconds(kSettingRateWindow);
  return timeouts;
}

void ApplyTransportSettings() { pellora::net::SetDefaultTimeouts(ReadTransportSettings()); }
