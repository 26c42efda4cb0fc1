// Whether an address that an embedded browser is about to open lies on the
// service's web host. The dialogs that watch their page's links act only on
// such addresses, so a foreign page cannot choose for the user.
#pragma once

#include <string>

// True for "http://<webHost>[:<webPort>]..." (no port meaning 80); the
// scheme and the host compare without case. An address that names a user
// before its host is never on it.
bool IsOnWebHost(const std::wstring& address, const std::wstring& webHost, int webPort);
// The same with the web host and port in use (g_strWebHost, g_nWebPort).
bool IsOnWebHost(const std::wstring& address);
