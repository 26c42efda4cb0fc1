// The host name of the service resolved once to the address every request uses.
#pragma once

#include <string>

// The dotted IPv4 address of a host; empty when it cannot be resolved.
std::string ResolveHostToIp(const char* host);
