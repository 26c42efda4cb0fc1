/*
 * Parses the scheme and authority of an address by hand and compares its host and port with the
 * web host's. The path, query and fragment are never looked at.
 */
#include "appbase/WebHostAddress.h"

#include <cwctype>

#include "appbase/AppGlobals.h"

namespace {

bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

}  // namespace

bool IsOnWebHost(const std::wstring& address, const std::wstring& webHost, int webPort) {
  // Only plain http matches, and an empty web host matches no address.
  constexpr size_t kSchemeLength = 7;  // "http://"
  if (webHost.empty() || address.size() < kSchemeLength || !EqualNoCase(address.substr(0, kSchemeLength), L"http://"))
    return false;
  // The authority runs to the first '/', '?' or '#', or to the end of the address.
  const size_t end = address.find_first_of(L"/?#", kSchemeLength);
  const std::wstring authority =
      address.substr(kSchemeLength, end == std::wstring::npos ? std::wstring::npos : end - kSchemeLength);
  // An '@' means user information comes before the host, so the address is refused rather than
  // split there.
  if (authority.find(L'@') != std::wstring::npos) return false;
  const size_t colon = authority.find(L':');
  const std::wstring host = authority.substr(0, colon);
  int port = 80;
  if (colon != std::wstring::npos && colon + 1 < authority.size()) {
    const std::wstring digits = authority.substr(colon + 1);
    if (digits.size() > 5) return false;
    port = 0;
    for (wchar_t c : digits) {
      if (c < L'0' || c > L'9') return false;
      port = port * 10 + (c - L'0');
    }
  }
  return port == webPort && EqualNoCase(host, webHost);
}

bool IsOnWebHost(const std::wstring& address) { return IsOnWebHost(address, g_strWebHost, g_nWebPort); }
