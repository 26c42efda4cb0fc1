/*
 * Resolves a host name to its first usable IPv4 address, in dotted text, through getaddrinfo.
 */
#include "platform/HostLookup.h"

#include <arpa/inet.h>
#include <netdb.h>

std::string ResolveHostToIp(const char* host) {
  if (!host || !host[0]) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  // Asking for one socket type keeps each address from being listed once per protocol.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &list) != 0 || !list) return {};
  std::string result;
  for (addrinfo* a = list; a; a = a->ai_next) {
    if (a->ai_family != AF_INET || !a->ai_addr) continue;
    const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    // The first entry with a nonzero address decides the result; later entries are not tried.
    if (sin->sin_addr.s_addr == 0) continue;
    char buf[INET_ADDRSTRLEN];
    if (inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf)) result = buf;
    break;
  }
  freeaddrinfo(list);
  return result;
}
