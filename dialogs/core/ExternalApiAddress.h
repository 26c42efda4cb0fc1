// An external API's address taken apart into the fields the service keeps
// (server IP, port, path, parameter names), and put back together.
#pragma once

#include <string>

#include "platform/wintypes.h"

namespace pellora::dialogs {

struct ExternalApiAddress {
  std::wstring serverIp;
  std::wstring port;
  std::wstring path;
  // Each query parameter's name followed by a comma: "ID,PW,".
  std::wstring parameterNames;
};

// Splits a typed address ("http://host[:port][/path][?query]"). Returns 0
// with *parts filled, or the id of the message that says what is wrong
// (8052 no scheme, 8053 host, 8054 port length, 8055 port not a plain
// number); *parts is untouched then. The scheme is looked for with case.
UINT SplitExternalApiAddress(const std::wstring& address, ExternalApiAddress* parts);

// The address of a stored record: "http://ip:port" + path, then "?" and
// "name=" for every non-empty comma-separated name, joined by "&".
std::wstring RebuildExternalApiAddress(const std::wstring& serverIp, int port, const std::wstring& path,
                                       const std::wstring& parameterNames);

}  // namespace pellora::dialogs
