/*
 * Splits a typed external API address into host, port, path and parameter names, and builds an
 * address back from stored fields. SplitExternalApiAddress works on a copy of the text, cutting
 * host, port and path off the remaining string in that order. It fills a local record that reaches
 * *parts only when every check passes, and it logs each piece through Trace.
 * RebuildExternalApiAddress walks the comma list of names and writes one "name=" pair for each.
 */
#include "dialogs/core/ExternalApiAddress.h"

#include "platform/codepage.h"
#include "platform/log.h"

namespace pellora::dialogs {
namespace {

void Trace(const char* format, const std::wstring& value) {
  PLOG_PLAIN(2, format, codepage::WideToUtf8(value).c_str());
}

// The port's text must be the decimal text of a number other than 0: no
// sign, no leading zero, nothing after the digits.
bool IsPlainPortNumber(const std::wstring& text) {
  // An empty text or a leading '0' fails before the digit loop, so "0" and "080" are refused while
  // "8080" passes.
  if (text.empty() || text[0] == L'0') return false;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
  }
  return true;
}

}  // namespace

UINT SplitExternalApiAddress(const std::wstring& address, ExternalApiAddress* parts) {
  if (address.find(L"http://") == std::wstring::npos) return 8052;
  std::wstring rest = address.size() > 7 ? address.substr(7) : std::wstring();
  Trace("strSub = %s\n", rest);

  ExternalApiAddress found;
  const size_t colon = rest.find(L':');
  if (colon == std::wstring::npos) {
    // Without a colon the host runs to the first '/' or to the end, and the port becomes "80".
    found.serverIp = rest.substr(0, rest.find(L'/'));
    Trace("strIP = %s\n", found.serverIp);
    if (found.serverIp.empty() || found.serverIp.size() > 15) return 8053;
    found.port = L"80";
    // Erasing the host leaves rest starting at the path, such as "/api?id=1", or empty.
    rest.erase(0, found.serverIp.size());
  } else {
    found.serverIp = rest.substr(0, colon);
    Trace("strIP = %s\n", found.serverIp);
    if (found.serverIp.empty() || found.serverIp.size() > 15) return 8053;
    // colon + 1 also drops the colon, so rest starts with the port's digits.
    rest.erase(0, colon + 1);
    found.port = rest.substr(0, rest.find(L'/'));
    Trace("strPort = %s\n", found.port);
    // Length is checked before digits, so "" gives 8054 and "8a" gives 8055.
    if (found.port.empty() || found.port.size() > 6) return 8054;
    if (!IsPlainPortNumber(found.port)) return 8055;
    rest.erase(0, found.port.size());
  }

  // Everything before the first '?' is the path, which may be empty; the query is cut at the first
  // CR or LF.
  const size_t question = rest.find(L'?');
  if (question == std::wstring::npos) {
    found.path = rest;
    Trace("strURL = %s\n", found.path);
  } else {
    found.path = rest.substr(0, question);
    Trace("strURL = %s\n", found.path);
    std::wstring query = rest.substr(question + 1);
    query = query.substr(0, query.find_first_of(L"\r\n"));
    Trace("strParameters = %s\n", query);
    size_t start = 0;
    // `<=` lets the token after the last '&' be read, and start = end + 1 past the end stops the
    // loop. Empty tokens from "&&" are skipped. "id=1&pw=2" gives "id,pw,".
    while (start <= query.size()) {
      size_t end = query.find(L'&', start);
      if (end == std::wstring::npos) end = query.size();
      const std::wstring token = query.substr(start, end - start);
      if (!token.empty()) {
        Trace("token = %s\n", token);
        // A token without '=' is kept whole as the name.
        const std::wstring name = token.substr(0, token.find(L'='));
        Trace("strParam = %s\n", name);
        found.parameterNames += name + L",";
      }
      start = end + 1;
    }
  }
  *parts = std::move(found);
  return 0;
}

std::wstring RebuildExternalApiAddress(const std::wstring& serverIp, int port, const std::wstring& path,
                                       const std::wstring& parameterNames) {
  // The path is appended as stored, with the port written in decimal.
  std::wstring address = L"http://" + serverIp + L":" + std::to_wstring(port) + path;
  if (parameterNames.empty()) return address;
  std::wstring query;
  size_t start = 0;
  // Empty names, such as the one after the trailing comma of "ID,PW,", are skipped, so that text
  // yields "ID=&PW=".
  while (start < parameterNames.size()) {
    size_t end = parameterNames.find(L',', start);
    if (end == std::wstring::npos) end = parameterNames.size();
    const std::wstring name = parameterNames.substr(start, end - start);
    if (!name.empty()) {
      if (!query.empty()) query += L"&";
      query += name + L"=";
    }
    start = end + 1;
  }
  return address + L"?" + query;
}

}  // namespace pellora::dialogs
